// scene/ExecutionOrder.h — the written orders of the game's components: in which order their
// created steps, start steps and per-frame steps run. Kinds not listed run after the listed
// ones, in the order they were created.
#pragma once

#include <typeindex>
#include <vector>

std::vector<std::type_index> GameCreatedOrder();
std::vector<std::type_index> GameStartOrder();
std::vector<std::type_index> GameExecutionOrder();
