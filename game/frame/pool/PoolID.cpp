/*
 * Gives each pool id the text that pool entries carry as PoolName; a value outside the enum gives
 * "?".
 */
#include "game/frame/pool/PoolID.hpp"

namespace Vond {

const char* PoolIDName(PoolID id) {
    switch (id) {
    case PoolID::Currency:
        return "Currency";
    case PoolID::CurrencyDropElement:
        return "CurrencyDropElement";
    case PoolID::CurrencyText:
        return "CurrencyText";
    case PoolID::BallContactFx:
        return "BallContactFx";
    }
    return "?";
}

} // namespace Vond
