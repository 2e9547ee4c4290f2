#include "platform/media/conversion_pool.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <mutex>
#include <new>

extern "C" {
#include <libswresample/swresample.h>
}

namespace selvarune {
namespace {

// The formats an arbo's sounds come in are few; a fast input's filters are
// megabytes, so what is kept is bounded by their size too.
constexpr std::size_t kMostKept = 16;
constexpr std::uint64_t kMostFilterBytes = std::uint64_t{16} << 20;

// About what the filters of a conversion take: libswresample's 32 taps, more
// as the input is faster than the output, for each of at most 1,024 phases.
std::uint64_t FilterBytes(const ConversionKey& key) {
  const std::uint64_t in = static_cast<std::uint64_t>(std::max(key.inRate, 1));
  const std::uint64_t out = static_cast<std::uint64_t>(std::max(key.outRate, 1));
  const std::uint64_t taps = 32 * std::max<std::uint64_t>(in, out) / out + 1;
  return 1025 * taps * sizeof(double);
}

struct Kept {
  ConversionKey key;
  SwrContext* context;
};

struct Pool {
  std::mutex mutex;
  std::deque<Kept> kept;  // the most recently kept last
  std::uint64_t filterBytes = 0;
};

Pool& ThePool() {
  // Never destroyed: sources may go after the static objects, at the exit.
  static Pool* const pool = new Pool;
  return *pool;
}

}  // namespace

SwrContext* TakeKeptConversion(const ConversionKey& key) {
  Pool& pool = ThePool();
  SwrContext* context = nullptr;
  {
    const std::lock_guard lock(pool.mutex);
    const auto found =
        std::find_if(pool.kept.rbegin(), pool.kept.rend(), [&](const Kept& k) { return k.key == key; });
    if (found == pool.kept.rend()) return nullptr;
    context = found->context;
    pool.filterBytes -= FilterBytes(key);
    pool.kept.erase(std::next(found).base());
  }
  // Initialised again for the same rates, the context starts afresh and keeps
  // its filters.
  if (swr_init(context) < 0) swr_free(&context);
  return context;
}

void KeepConversion(const ConversionKey& key, SwrContext* context) {
  if (context == nullptr) return;
  // The samples it held go; the filters stay.
  swr_close(context);
  Pool& pool = ThePool();
  const std::lock_guard lock(pool.mutex);
  try {
    pool.kept.push_back({key, context});
  } catch (const std::bad_alloc&) {
    swr_free(&context);
    return;
  }
  pool.filterBytes += FilterBytes(key);
  while (pool.kept.size() > kMostKept || (pool.filterBytes > kMostFilterBytes && pool.kept.size() > 1)) {
    swr_free(&pool.kept.front().context);
    pool.filterBytes -= FilterBytes(pool.kept.front().key);
    pool.kept.pop_front();
  }
}

}  // namespace selvarune
