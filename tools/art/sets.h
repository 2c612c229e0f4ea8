#pragma once

#include <filesystem>

namespace art {

// Each build writes a whole set of pictures into a new folder beside the older sets, and then points the programs'
// link at it in one step. A running program holds the set that it found with a shared lock on the folder, so a set goes
// only once no program holds it, and every picture of a run comes from one frame table and its own pages.
class SetFolders {
 public:
  // `link` is what the programs read: assets/ beside them. The sets and the folders that all of them share, the sounds
  // and the fonts, are kept in `store`.
  SetFolders(std::filesystem::path link, std::filesystem::path store)
      : link_(std::move(link)), store_(std::move(store)) {}
  ~SetFolders();
  SetFolders(const SetFolders&) = delete;
  SetFolders& operator=(const SetFolders&) = delete;

  // A new folder for a set, held as a program holds one for as long as this lives, so that a build that publishes
  // meanwhile leaves it alone. It has the link's name, so that the folder round it holds assets/ as the programs'
  // folder does. Throws when it cannot be made. Once only.
  std::filesystem::path start();

  // Points the link at a complete set, and removes every other set that no program holds. Builds that run at the same
  // time take turns at this and at `start`, so the link never leads to a set that another build has removed.
  void publish(const std::filesystem::path& set) const;

 private:
  void removeUnheld(const std::filesystem::path& kept) const;

  std::filesystem::path link_;
  std::filesystem::path store_;
  // The folder of the set that is being written.
  int held_ = -1;
};

}  // namespace art
