/*
 * Builds the error line for a listener raised with the wrong kind of record, shortening the type
 * names first.
 */
#include "game/frame/events/Listener.hpp"

#include "engine/core/Log.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

namespace Vond::Managers::Events::detail {
namespace {
// "IntArgs" rather than "N4Vond8Managers6Events7IntArgsE": the records all share one namespace.
std::string RecordName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // If demangling fails, the raw type name is used instead.
    std::string name = status == 0 && full ? full.get() : type.name();
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}
} // namespace

// EventArgs is polymorphic, so typeid(got) names the record's actual kind, not the base.
void ReportWrongRecord(EventTypes eventType, const std::type_info& expected, const EventArgs& got) {
    Engine::Log::Error(std::string("Event ") + EventTypeName(eventType) + ": a listener expects " +
                       RecordName(expected) + " but was raised with " + RecordName(typeid(got)) +
                       "; it gets null");
}

} // namespace Vond::Managers::Events::detail
