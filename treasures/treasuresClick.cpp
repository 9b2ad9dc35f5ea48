// treasures/treasuresClick.cpp — a dropped rare treasure's click and its found sequence.
#include "treasures/treasuresClick.h"

#include <string>

#include "engine/Animation.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "localization/Localization.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasureKind.h"

static const engine::FieldTable kFields{
    "treasuresClick",
    {BRINDLE_FIELD(treasuresClick, waitTime1), BRINDLE_FIELD(treasuresClick, waittime2),
     BRINDLE_FIELD(treasuresClick, clickedARareTreasure)}};

static const scene::HandlerTable kHandlers{
    BRINDLE_HANDLER(treasuresClick, ClickOnTreasure), BRINDLE_HANDLER(treasuresClick, SetExPopUp),
    BRINDLE_HANDLER(treasuresClick, SwoshSound), BRINDLE_HANDLER(treasuresClick, TreasureSoundEffect)};

namespace {
engine::Object* At(const std::vector<engine::Object*>& list, int number) {
    const auto i = static_cast<std::size_t>(number - 1);
    return i < list.size() ? list[i] : nullptr;
}
}  // namespace

void treasuresClick::Start() {
    waitTime1 = 2.0f;
    waittime2 = 0.65f;
}

void treasuresClick::OnDisable() {
    // A sequence stops with its object; the treasure may then be thrown again.
    beingFound = false;
}

// Each name is tested on its own, in collection order; a name of none does nothing.
void treasuresClick::ClickOnTreasure() {
    const std::string& name = gameObject().name();
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        if (name != kind.objectName) continue;
        beingFound = true;
        StartSequence(Found(kind.number));
        SetColor();
    }
}

void treasuresClick::SetColor() {
    engine::Object& o = gameObject();
    if (auto* body = o.GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
    if (auto* button = o.GetComponent<engine::Button>()) button->SetInteractable(false);
    if (auto* image = o.GetComponent<engine::Image>()) {
        image->SetAlpha(0);
        image->SetRaycastTarget(false);
    }
    if (auto* collider = o.GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

engine::Sequence treasuresClick::Found(int number) {
    const RareTreasureKind& kind = raretreasures::Kind(number);
    engine::Object* icon = At(bannerIcons, number);

    // The banner: the treasure's large icon and its found text.
    TreasureSoundEffect();
    if (icon) {
        icon->transform().SetLocalPosition({0, kind.bannerY, 0});
        icon->transform().SetLocalScale({kind.bannerScale, kind.bannerScale, 0});
    }
    Show(icon, true);
    Show(treasuresBar, true);
    if (treasureText)
        treasureText->SetText(Localization::rareTreasureFoundTexts[static_cast<std::size_t>(number - 1)]);
    co_await engine::Wait(waitTime1);

    // The icon flies away to the collection.
    Show(treasuresBar, false);
    SwoshSound();
    if (auto* animation = icon ? icon->GetComponent<engine::Animation>() : nullptr)
        animation->Play(PlaceMobileButtons::isMobile ? "TreasureAnimMobile" : "treasuresAnimation");
    co_await engine::Wait(waittime2);

    // Handed over: the collection grants it in its next frame.
    Show(icon, false);
    gameObject().SetActive(false);
    Show(At(popUps, number), true);
    SetExPopUp();
    clickedARareTreasure = true;
    *kind.pending = true;
    Show(kind.page == 1 ? exPopUpPreviousPage : exPopUpNextPage, true);
}

void treasuresClick::SetExPopUp() {
    Show(exPopUp, true);
}

void treasuresClick::SwoshSound() {
    if (AudioManager::audioMuted == 1) Play("PrestigeAnimSound");
}

// The find itself is counted when the collection sets the found flag, so a save or a second
// drop in between cannot count it twice; this keeps the sound.
void treasuresClick::TreasureSoundEffect() {
    if (AudioManager::audioMuted != 1) return;
    Play(engine::Random::Range(1, 2) == 1 ? "RareTreasureSound1" : "RareTreasureSound2");
}

void treasuresClick::Play(const char* clip) {
    if (AudioManager* audio = audioManager ? audioManager : AudioManager::Instance) audio->Play(clip);
}
