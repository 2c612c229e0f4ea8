/*
 * Lets the player pick a picture by browsing folders, typing a path or handing one in from
 * outside. Opening puts up a dialog whose body holds an address field and a list. A pressed row
 * and a submitted address both end in the same choice, which either moves to a folder or checks a
 * file and finishes with it. Finishing closes the dialog and gives the listener the file, or
 * nothing after a cancel. The current folder outlives the dialog.
 */
#include "desktop/native/picture_chooser.h"

#include <tuple>
#include <utility>

#include "base/text.h"
#include "desktop/pictures.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Falls back step by step: the Pictures folder, the home folder, then the root when HOME is unset
// or is no folder.
fs::path startingFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !isFolder(home)) return "/";
  return isFolder(fs::path(home) / "Pictures") ? fs::path(home) / "Pictures" : fs::path(home);
}

struct Entry {
  bool isPicture;
  std::string sortName;
  fs::path path;
};

// Folders, then pictures, each by name and without the hidden ones.
std::vector<Entry> entriesOf(const fs::path& folder) {
  std::vector<Entry> entries;
  std::error_code error;
  // With an error code, a folder that cannot be read gives an empty list instead of an exception,
  // and a failure halfway keeps what was found before it.
  for (fs::directory_iterator next(folder, error); !error && next != fs::directory_iterator(); next.increment(error)) {
    const std::string name = base::lower(next->path().filename().string());
    // Whatever is not a folder counts as a file here, and must then have a picture's ending to be
    // listed. A folder called "old.png" is still listed as a folder.
    const bool isFile = !isFolder(next->path());
    const bool isPicture = name.ends_with(".jpg") || name.ends_with(".jpeg") || name.ends_with(".png");
    if (!name.starts_with('.') && (!isFile || isPicture)) entries.push_back({isFile, name, next->path()});
  }
  // False sorts before true, which puts the folders first. The path settles the order of names
  // that differ only in case.
  std::ranges::sort(entries, {},
                    [](const Entry& entry) { return std::tie(entry.isPicture, entry.sortName, entry.path); });
  return entries;
}

std::string complaintAbout(Picture::Fault fault) {
  switch (fault) {
    case Picture::Fault::WrongKind: return "is not a JPEG or PNG picture.";
    case Picture::Fault::Damaged: return "is damaged.";
    case Picture::Fault::TooLarge: return "is too large. A picture may have up to 50 million pixels and 64 MB.";
    default: return "cannot be read.";
  }
}

}  // namespace

bool acceptPicture(Overlay& overlay, const fs::path& file) {
  const Picture picture = loadPicture(file, kPhotoLimit);
  if (picture.surface) return true;
  overlay.showAlert({.title = "Can't Use This File",
                     .message = '"' + file.filename().string() + "\" " + complaintAbout(picture.fault)});
  return false;
}

PictureChooser::PictureChooser(Overlay& overlay) : overlay_(overlay), folder_(startingFolder()) {}

void PictureChooser::open(Listener onPicked) {
  if (dialog_) dialog_->remove();
  onPicked_ = std::move(onPicked);
  const auto cancel = [this] { finish(std::nullopt); };
  dialog_ = overlay_.open({.title = "Choose a Picture",
                           .fill = [this](Dialog&, engine::Group& body) { fill(body); },
                           .choices = {{"Cancel", kWood, cancel}},
                           .onDismiss = cancel});
}

void PictureChooser::choose(const fs::path& path) {
  if (!dialog_) return;
  if (isFolder(path)) return showFolder(path);
  if (acceptPicture(overlay_, path)) finish(path);
}

void PictureChooser::fill(engine::Group& body) {
  address_ = overlay_.addField(body, [this](platform::EditPhase phase) {
    // Joining with an absolute path replaces the folder, so both forms work: in "/a/b", "c.png"
    // means "/a/b/c.png", while "/c" means "/c".
    if (phase == platform::EditPhase::Submitted) choose(folder_ / address_->text());
  });
  list_ = body.add<ChoiceList>(6.5F);
  addParagraph(body, "Or drop a JPEG or PNG file on this window.", {.font = plainFont(11.5), .color = kFaintInk});
  showFolder(folder_);
}

void PictureChooser::showFolder(const fs::path& folder) {
  std::error_code error;
  // Resolves links and dots, so that the parent offered below is the real one. A folder that
  // cannot be resolved leads to the root.
  const fs::path resolved = fs::canonical(folder, error);
  folder_ = error ? folder_.root_path() : resolved;

  std::vector<ChoiceList::Item> items;
  const auto offer = [&](std::string label, ChoiceList::Icon icon, const fs::path& path) {
    // The path is copied into the callback, since the entries are gone by the time a row is
    // pressed.
    items.push_back({std::move(label), icon, [this, path] { choose(path); }});
  };
  if (folder_.has_relative_path()) offer("Up one folder", ChoiceList::Icon::Folder, folder_.parent_path());
  for (const Entry& entry : entriesOf(folder_)) {
    offer(entry.path.filename(), entry.isPicture ? ChoiceList::Icon::Picture : ChoiceList::Icon::Folder, entry.path);
  }
  list_->setItems(items);
  list_->scrollToTop();
  address_->setText(folder_.string());
}

void PictureChooser::finish(const std::optional<fs::path>& file) {
  if (dialog_) dialog_->remove();
  // The member is emptied before the call, so a listener that opens the chooser again does not
  // have its new listener wiped out.
  std::exchange(onPicked_, nullptr)(file);
}

}  // namespace desktop
