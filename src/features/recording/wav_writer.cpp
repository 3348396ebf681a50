#include "features/recording/wav_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <filesystem>
#include <limits>

#include "platform/sound.h"

namespace korvo::recording {
namespace {

using platform::kSoundChannels;
using platform::kSoundRate;

constexpr int kFrameBytes = kSoundChannels * sizeof(float);

// WAVE_FORMAT_EXTENSIBLE, field for field as it lies in the file.
struct Header {
  char riff[4]{'R', 'I', 'F', 'F'};
  std::uint32_t riff_bytes = 0;
  char wave_format[8]{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t format_bytes = 40;
  std::uint16_t format_tag = 0xFFFE;
  std::uint16_t channels = kSoundChannels;
  std::uint32_t frames_per_second = kSoundRate;
  std::uint32_t bytes_per_second = kSoundRate * kFrameBytes;
  std::uint16_t frame_bytes = kFrameBytes;
  std::uint16_t sample_bits = 32;
  std::uint16_t extension_bytes = 22;
  std::uint16_t valid_bits = 32;
  std::uint32_t front_left_and_right = 3;
  std::uint8_t ieee_float[16]{3, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  char data[4]{'d', 'a', 't', 'a'};
  std::uint32_t data_bytes = 0;
};
static_assert(sizeof(Header) == 68 && std::endian::native == std::endian::little);

constexpr std::int64_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - sizeof(Header);

void write_header(std::ofstream& file, const Header& header) {
  file.seekp(0).write(reinterpret_cast<const char*>(&header), sizeof header);
}

}  // namespace

Result<WavWriter> WavWriter::create(const Path& file) {
  WavWriter writer;
  writer.path_ = file;
  writer.file_.rdbuf()->pubsetbuf(nullptr, 0);
  writer.file_.open(file, std::ios::binary);
  write_header(writer.file_, {});
  return writer.stream_state().map([&] { return std::move(writer); });
}

bool WavWriter::has_samples(const Path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return !error && size >= sizeof(Header) + kFrameBytes;
}

std::int64_t WavWriter::frames() const {
  return data_bytes_ / kFrameBytes;
}

Result<> WavWriter::append(std::span<const float> samples) {
  const auto bytes = static_cast<std::int64_t>(samples.size_bytes());
  return check_room(bytes).and_then([&]() -> Result<> {
    file_.write(reinterpret_cast<const char*>(samples.data()), bytes);
    if (auto written = stream_state(); !written) {
      file_.clear();
      file_.seekp(static_cast<std::streamoff>(sizeof(Header) + data_bytes_));
      return written;
    }
    data_bytes_ += static_cast<std::uint32_t>(bytes);
    return {};
  });
}

Result<> WavWriter::append_silence(std::int64_t frames) {
  static constexpr std::array<float, 4096> kSilence{};
  auto written = check_room(frames * kFrameBytes);
  for (auto left = static_cast<size_t>(frames * kSoundChannels); written && left > 0;) {
    const size_t count = std::min(left, kSilence.size());
    written = append(std::span(kSilence).first(count));
    left -= count;
  }
  return written;
}

Result<> WavWriter::close() {
  Header header;
  header.riff_bytes = data_bytes_ + sizeof header - offsetof(Header, wave_format);
  header.data_bytes = data_bytes_;
  write_header(file_, header);
  file_.close();
  auto closed = stream_state();
  // A write that failed half way may have left samples beyond the data.
  std::error_code error;
  std::filesystem::resize_file(path_, sizeof header + data_bytes_, error);
  return closed;
}

Result<> WavWriter::check_room(std::int64_t bytes) const {
  if (bytes > kMaxDataBytes - data_bytes_) return fail("a WAV file cannot be longer");
  return {};
}

Result<> WavWriter::stream_state() const {
  if (!file_) return fail(std::generic_category().message(errno));
  return {};
}

}  // namespace korvo::recording
