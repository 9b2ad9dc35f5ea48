// engine/Ui.h — the UI in one include: graphics, labels, controls, layout and colour codes.
#pragma once

#include "engine/HtmlColor.h"
#include "engine/UiControls.h"
#include "engine/UiEvent.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
