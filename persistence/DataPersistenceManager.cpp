// persistence/DataPersistenceManager.cpp — the save manager: start-up load, the save tick and its
// cycle, the manual save and the save at an orderly quit.
#include "persistence/DataPersistenceManager.h"

#include <string>
#include <utility>

#include "engine/Clock.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Storage.h"
#include "persistence/SaveAndLoad.h"
#include "prestige/SkillTree.h"
#include "scene/Handlers.h"

static const engine::FieldTable kFields{"DataPersistenceManager",
                                        {BRINDLE_FIELD(DataPersistenceManager, saveIncrement)}};
static const engine::FieldTable kHandlerFields{"FileDataHandler",
                                               {BRINDLE_FIELD(FileDataHandler, hadToBackup)}};
// The scene's save button.
static const scene::HandlerTable kHandlers{BRINDLE_HANDLER(DataPersistenceManager, SaveTheGameData)};

DataPersistenceManager::DataPersistenceManager(std::string fileName) : fileName(std::move(fileName)) {}

DataPersistenceManager::~DataPersistenceManager() {
    if (registered == this) registered = nullptr;
}

void DataPersistenceManager::Awake() {
    if (registered != nullptr) engine::LogError("Found more than one Data Persistance Manager in the scene");
    registered = this;
}

void DataPersistenceManager::Start() {
    // Writes killed half-way leave their temporary files beside the save; nothing reads them.
    const int leftovers = engine::Storage::RemoveLeftoverTemporaries(engine::Storage::DataFolder());
    if (leftovers > 0)
        engine::LogInfo("Removed " + std::to_string(leftovers) + " temporary files of interrupted writes");
    dataHandler.emplace(engine::Storage::DataFolder().string(), fileName);
    dataPersistenceObjects = FindAllDataPersistenceObjects();
    LoadGame();
    InvokeRepeating("SaveGame", 2.0f, 5.0f, [this] { SaveGame(); });
}

void DataPersistenceManager::LoadGame() {
    std::optional<GameDataJSON> loaded = dataHandler->Load("", true);
    if (loaded) {
        gameDataJSON = std::move(*loaded);
    } else {
        engine::LogInfo("No data was found. Initialzing data to defaults");
        NewGame();
    }
    for (IDataPersistence* component : dataPersistenceObjects) component->LoadData(gameDataJSON);
}

void DataPersistenceManager::NewGame() {
    gameDataJSON = GameDataJSON();
}

void DataPersistenceManager::SaveGame() {
    if (SkillTree::isPrestiged) return;
    engine::Prefs::SetString("OfflineProgress", engine::FormatTimestamp(engine::WallClock::Now()));
    ++saveIncrement;
    if (clickSave) {
        clickSave = false;
        saveIncrement = 1;
    }
    for (IDataPersistence* component : dataPersistenceObjects) component->SaveData(gameDataJSON);
    dataHandler->Save(gameDataJSON, "");
    SaveAndLoad::onlyLoadNewSave = true;
}

void DataPersistenceManager::SaveTheGameData() {
    clickSave = true;
    SaveGame();
}

std::vector<IDataPersistence*> DataPersistenceManager::FindAllDataPersistenceObjects() {
    return scene().FindComponents<IDataPersistence>();
}

// Closing the window or a stop request writes the game once more, as the save button does, so
// that nothing since the last tick is lost; a prestige in progress is not saved, as on every tick.
void DataPersistenceManager::OnApplicationQuit() {
    if (!dataHandler || SkillTree::isPrestiged) return;
    SaveTheGameData();
}
