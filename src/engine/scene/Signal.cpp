/*
 * Binds a control's field to a handler by name when the field is read, and looks that handler up
 * again in the target's list on each call.
 */
#include "engine/scene/Signal.h"

namespace kestrune {

void HandlerRef::Call(Component& sender) const {
    if (!_target)
        return;
    const Fields fields = Fields::Of(*_target);
    // Read bound the target only after finding this name in its list, so Describe must go on
    // listing it.
    const Fields::Handler& handler = *fields.FindHandler(_name);
    World::Guard(*_target, [&] { handler.call(handler.owner, sender); });
}

void Codec<HandlerRef>::Read(const Json& json, HandlerRef& value, JsonReader& reader) {
    value = {};
    if (json.IsNull())
        return;
    const std::string_view text = reader.String(json);
    // "#Window:OnClickClose" splits into "#Window" and "OnClickClose"; taking the last colon
    // leaves earlier ones to the object.
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        reader.Fail("expected \"<object>:<handler>\"");
    value._name = text.substr(colon + 1);
    for (const auto& component : ResolveReference(text.substr(0, colon), reader).Components()) {
        const Fields fields = Fields::Of(*component);
        if (const Fields::Handler* handler = fields.FindHandler(value._name)) {
            if (!handler->accepts(*reader.component))
                reader.Fail("\"" + value._name + "\" expects another kind of control");
            value._target = component.get();
            return;
        }
    }
    reader.FailUnknown("handler", text);
}

void Codec<HandlerRef>::Relink(HandlerRef& value, const Relinker& relinker) {
    RelinkValue(value._target, relinker);
}

} // namespace kestrune
