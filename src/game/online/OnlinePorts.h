#pragma once

namespace velkaro {

/// Connects the model to the analytics, the ads, the settings documents, the cloud save and sign-in.
void InstallOnlinePorts();

}  // namespace velkaro
