#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "desktop/native/choice_list.h"
#include "desktop/native/control_view.h"
#include "desktop/native/overlay.h"

namespace desktop {

// Whether the file will do as a picture. If not, an alert says why.
bool acceptPicture(Overlay& overlay, const std::filesystem::path& file);

// Where a file that is dropped on the window goes. There is nothing to see.
class PictureDrop : public ControlView {
 public:
  using Listener = std::function<void(const std::filesystem::path&)>;

  PictureDrop(engine::Group& parent, Listener listener) : ControlView(parent), onDropped(std::move(listener)) {}

  const Listener onDropped;

 private:
  void layOut() override {}
};

// Stands for the photo library and the camera: a dialog that browses folders for JPEG and PNG files.
class PictureChooser {
 public:
  using Listener = std::function<void(std::optional<std::filesystem::path>)>;

  explicit PictureChooser(Overlay& overlay);

  // It opens on the folder that it last showed.
  void open(Listener onPicked);

  // Shows a folder or picks a file, while it is open. A file that is no good gets an alert, and the choice goes on.
  void choose(const std::filesystem::path& path);

 private:
  void fill(engine::Group& body);
  void showFolder(const std::filesystem::path& folder);
  void finish(const std::optional<std::filesystem::path>& file);

  Overlay& overlay_;
  std::filesystem::path folder_;
  Listener onPicked_;
  engine::Ref<Dialog> dialog_;
  engine::Ref<FieldView> address_;
  engine::Ref<ChoiceList> list_;
};

}  // namespace desktop
