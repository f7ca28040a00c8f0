#pragma once
// Registers the widget toolkit's components with the component registry, so
// that object templates (window templates under "UI/") can make them, set
// their fields and bind their events. Idempotent; called at start-up.

namespace engine {

void RegisterWidgetComponentTypes();

}  // namespace engine
