// Registers the platform services' classes with the type registry, so the buttons of their
// panels and the driver can call their operations by name. AdClient::of and
// PurchaseService::of call it; calling it again does nothing.
#pragma once

namespace rs::services {
void registerServiceTypes();
}
