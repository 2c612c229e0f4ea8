#pragma once

#include "core/config.h"
#include "desktop/devices.h"
#include "desktop/native/overlay.h"
#include "desktop/native/picture_chooser.h"

namespace desktop {

class DesktopNative : public platform::Native {
 public:
  DesktopNative(Overlay& overlay, platform::System& system, DeviceModel device, const core::Config& config);

  void showAlert(platform::Alert alert, std::function<void(platform::AlertAnswer)> onAnswer) override;
  void setActivityIndicator(bool shown) override;
  std::unique_ptr<platform::TextField> newTextField(platform::TextField::Options options) override;
  std::unique_ptr<platform::Control> newTextBox(platform::TextBoxOptions options) override;
  std::unique_ptr<platform::Control> newWebView(std::string url) override;
  std::unique_ptr<platform::Control> newPictureDrop(PictureDrop::Listener onDropped) override;
  void hideKeyboard() override { overlay_.keyboard().release(); }
  void pickPicture(platform::PictureSource source, PictureChooser::Listener onPicked) override;
  void showSharePopup(platform::SharedPost post, std::function<void(bool sent)> onClosed) override;

  // Pages open in the system's browser, so there is never one to close.
  void cancelWebPopup() override {}

  // For the chooser while it is open, and otherwise for a picture drop that shows and that no dialog covers.
  void dropFile(const std::filesystem::path& file);

 private:
  engine::Group& controls() { return overlay_.layer(Overlay::Layer::Controls); }

  Overlay& overlay_;
  platform::System& system_;
  DeviceModel device_;
  const core::Config& config_;
  PictureChooser chooser_;
  engine::Ref<PictureDrop> pictureDrop_;
};

}  // namespace desktop
