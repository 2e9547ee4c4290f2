#include "platform/media/regular_file_input.h"

#include <cerrno>
#include <string_view>

#include "platform/regular_file.h"

namespace selvarune {
namespace {

using IoOpen = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);

// The library's own opener, the one every new context starts with.
IoOpen LibraryOpener() {
  static const IoOpen opener = [] {
    AVFormatContext* context = avformat_alloc_context();
    const IoOpen found = context != nullptr ? context->io_open : nullptr;
    avformat_free_context(context);
    return found;
  }();
  return opener;
}

int OpenRegularFileOnly(AVFormatContext* context, AVIOContext** io, const char* url, int flags,
                        AVDictionary** options) {
  const IoOpen library = LibraryOpener();
  if (library == nullptr || (flags & AVIO_FLAG_WRITE) != 0) return AVERROR(EACCES);
  std::string_view name = url;
  if (name.starts_with("file:")) name.remove_prefix(5);
  const auto file = RegularFile::Open(std::string(name));
  if (!file) return AVERROR(errno != 0 ? errno : ENODEV);
  // The same open file, reached through its descriptor: what the name holds now does not matter.
  return library(context, io, file->SameFileName().c_str(), flags, options);
}

}  // namespace

AVFormatContext* AllocateRegularFileInput() {
  if (LibraryOpener() == nullptr) return nullptr;
  AVFormatContext* context = avformat_alloc_context();
  if (context != nullptr) context->io_open = OpenRegularFileOnly;
  return context;
}

}  // namespace selvarune
