#include "engine/application.h"

#include "engine/director.h"

namespace tamblo {
namespace {

Application* registered = nullptr;

}  // namespace

Application::Application() { registered = this; }

Application::~Application() {
    // A successor may have registered before this one goes.
    if (registered == this) registered = nullptr;
}

Application* Application::instance() { return registered; }

bool Application::ensureView(const std::string& title) const {
    Graphics& graphics = director().graphics();
    return graphics.hasView() || graphics.openView(title, contextAttributes);
}

}  // namespace tamblo
