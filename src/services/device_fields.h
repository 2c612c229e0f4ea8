#pragma once

#include "base/form.h"
#include "ui/context.h"

// What requests say about this device. Each route has its own order of them.
namespace services {

inline void addDeviceType(base::Form& form, const uix::Context& ui) {
  form.add("device_type", ui.device.android ? "android" : "ios");
}

inline void addAndroidPushMode(base::Form& form, const uix::Context& ui) {
  if (ui.device.android) form.add("mode", ui.settings.pushmode);
}

inline void addPushRegistration(base::Form& form, const uix::Context& ui) {
  if (!ui.state.device_token) return;
  form.add("device_token", *ui.state.device_token);
  addAndroidPushMode(form, ui);
}

inline void addEdition(base::Form& form, const uix::Context& ui) {
  if (ui.config.is_premium) form.add("is_premium", 1);
}

}  // namespace services
