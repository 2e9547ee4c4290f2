#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/run/run_media.h"
#include "platform/errors.h"
#include "platform/interface_texts.h"
#include "platform/run_media_module.h"
#include "platform/windows1252.h"

namespace selvarune {

std::set<MediaFileType> PlayableThrough(const RunMediaSource& source) {
  try {
    return source().probe();
  } catch (const ArboError&) {
    return {};
  }
}

const RunMedia& ModuleRunMedia() {
  static const RunMedia* media = nullptr;
  if (media != nullptr) return *media;
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  std::string failure = "introuvable";
  // Beside the program (the build tree), then the module folder of an
  // installation beside it, then the installed one (a gathered copy's player).
  for (const fs::path& file :
       {folder / kRunMediaModuleName, folder / ".." / SELVARUNE_MODULE_FOLDER / kRunMediaModuleName,
        fs::path(SELVARUNE_INSTALLED_MODULE_FOLDER) / kRunMediaModuleName}) {
    if (!fs::exists(file, error)) continue;
    // Loaded once for the process: the handle is never closed.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      failure = Utf8ToWindows1252(::dlerror());
      continue;
    }
    using Entry = const RunMedia* (*)();
    if (const auto entry = reinterpret_cast<Entry>(::dlsym(handle, kRunMediaEntryName))) {
      media = entry();
      return *media;
    }
  }
  throw ArboError(WithArguments(SELVARUNE_TEXT("Media", "Le module multimédia (%1) ne se charge pas : %2"),
                                {std::string(kRunMediaModuleName), failure}));
}

}  // namespace selvarune
