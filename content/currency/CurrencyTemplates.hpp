#pragma once
// Object templates of the currency effects and displays, and the pool table
// that serves them. The pools take the templates in PoolID order; the match
// supplies the ball-contact effect, the last entry.

#include "engine/core/Scene.hpp"
#include "game/frame/pool/ScriptablePooling.hpp"

namespace Vond::Content {

// Pool "Currency": the flying icon, an Image (its sprite is set per flight).
Engine::ObjectTemplate CurrencyIconTemplate();
// Pool "CurrencyDropElement": the 3D drop piece with its three visuals.
Engine::ObjectTemplate CurrencyDropElementTemplate();
// Pool "CurrencyText": the floating "+amount" text.
Engine::ObjectTemplate CurrencyTextTemplate();
// The match panel's counter of one currency (the asset "CurrencyUI").
Engine::ObjectTemplate CurrencyUITemplate();

// Objects each pool makes at start-up; a pool that runs dry makes more.
inline constexpr int kCurrencyIconCount = 10;
inline constexpr int kCurrencyDropElementCount = 10;
inline constexpr int kCurrencyTextCount = 4;
inline constexpr int kBallContactFxCount = 4;

// Replaces the table's entries with the four pools in PoolID order.
// `ballContactFxTemplate` is the match's hook for its contact effect; left
// empty, that pool holds bare objects so a request never comes back empty.
void FillPoolTable(Vond::Managers::Pool::ScriptablePooling& table,
                   Engine::ObjectTemplate ballContactFxTemplate = {});

} // namespace Vond::Content
