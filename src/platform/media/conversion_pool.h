#pragma once
// libswresample contexts kept once a conversion is done with them: making one
// builds its filters, which for a rate that does not divide the output's costs
// more than converting a second of sound, and the sounds of an arbo come back
// in the same few formats play after play.

#include <cstdint>

struct SwrContext;

namespace selvarune {

// What a context converts from and to; a layout other than a channel mask
// (an explicit map of channels) has no key and its context is not kept.
struct ConversionKey {
  int inRate = 0;
  int inFormat = -1;
  int inChannels = 0;
  std::uint64_t inMask = 0;
  int outRate = 0;
  int outChannels = 0;
  bool operator==(const ConversionKey&) const = default;
};

// A kept context for `key`, initialised again (it converts as a new one
// would), or null when none is kept. The caller owns it.
SwrContext* TakeKeptConversion(const ConversionKey& key);
// Hands a context back for another conversion of `key`; the least recently
// kept goes when the pool is full.
void KeepConversion(const ConversionKey& key, SwrContext* context);

}  // namespace selvarune
