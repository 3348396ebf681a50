#include "platform/sound.h"

#include <cstring>
#include <utility>

#include "platform/linux/pulse_connection.h"

namespace korvo::platform {
namespace {

constexpr pa_sample_spec kSampleFormat{PA_SAMPLE_FLOAT32LE, kSoundRate, kSoundChannels};
constexpr pa_usec_t kPacketLength = 20 * PA_USEC_PER_MSEC;

class MonitorStream final : public SystemSoundStream {
 public:
  explicit MonitorStream(std::unique_ptr<PulseConnection> connection)
      : connection_(std::move(connection)),
        stream_(pa_stream_new(connection_->context(), "System sound", &kSampleFormat, nullptr),
                pa_stream_unref) {}

  Result<> connect() {
    constexpr auto kServersChoice = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffering{
        kServersChoice, kServersChoice, kServersChoice, kServersChoice,
        static_cast<uint32_t>(pa_usec_to_bytes(kPacketLength, &kSampleFormat))};
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (!stream_ ||
        pa_stream_connect_record(stream_.get(), "@DEFAULT_MONITOR@", &buffering, flags) < 0) {
      return fail(connection_->last_error());
    }
    return connection_->await([this] { return state() != PA_STREAM_CREATING; }).and_then([this] {
      return check_ready();
    });
  }

  Result<SoundPacket> read(std::chrono::milliseconds limit) override {
    const auto has_news = [this] {
      return state() != PA_STREAM_READY || pa_stream_readable_size(stream_.get()) > 0;
    };
    return connection_->poll_until(has_news, limit)
        .and_then([this](bool) { return check_ready(); })
        .and_then([this] { return take_packet(); });
  }

 private:
  pa_stream_state_t state() const { return pa_stream_get_state(stream_.get()); }

  Result<> check_ready() const {
    if (state() != PA_STREAM_READY) return fail(connection_->last_error());
    return {};
  }

  // How long ago the next unread sample was played. A monitor can be ahead of its speakers.
  std::chrono::microseconds age_of_next_sample() const {
    pa_usec_t latency = 0;
    int ahead = 0;
    if (pa_stream_get_latency(stream_.get(), &latency, &ahead) < 0) return {};
    const std::chrono::microseconds age(latency);
    return ahead ? -age : age;
  }

  Result<SoundPacket> take_packet() {
    SoundPacket packet{std::chrono::system_clock::now() - age_of_next_sample(), {}};
    const void* data = nullptr;
    size_t size = 0;
    if (pa_stream_peek(stream_.get(), &data, &size) < 0) {
      return fail(connection_->last_error());
    }
    if (size == 0) return packet;
    packet.samples.resize(size / sizeof(float));
    // No data but a size is a hole, which stays silent.
    if (data) std::memcpy(packet.samples.data(), data, packet.samples.size() * sizeof(float));
    pa_stream_drop(stream_.get());
    return packet;
  }

  std::unique_ptr<PulseConnection> connection_;
  std::unique_ptr<pa_stream, decltype(&pa_stream_unref)> stream_;
};

struct SourceListing {
  std::string default_id;
  std::vector<Microphone> microphones;
};

void note_default_source(pa_context*, const pa_server_info* server, void* listing) {
  if (server && server->default_source_name) {
    static_cast<SourceListing*>(listing)->default_id = server->default_source_name;
  }
}

void note_source(pa_context*, const pa_source_info* source, int, void* data) {
  if (!source || source->monitor_of_sink != PA_INVALID_INDEX) return;
  auto& listing = *static_cast<SourceListing*>(data);
  listing.microphones.push_back({source->name,
                                 source->description ? source->description : source->name,
                                 listing.default_id == source->name});
}

// Each call has a connection of its own, so a restarted server is simply found again.
class PulseSound final : public Sound {
 public:
  Result<std::vector<Microphone>> microphones() const override {
    return PulseConnection::open().and_then([](std::unique_ptr<PulseConnection> connection) {
      pa_context* context = connection->context();
      SourceListing listing;
      return connection->await(pa_context_get_server_info(context, note_default_source, &listing))
          .and_then([&] {
            return connection->await(
                pa_context_get_source_info_list(context, note_source, &listing));
          })
          .map([&] { return std::move(listing.microphones); });
    });
  }

  Result<std::unique_ptr<SystemSoundStream>> open_system_sound() const override {
    return PulseConnection::open().and_then([](std::unique_ptr<PulseConnection> connection) {
      auto stream = std::make_unique<MonitorStream>(std::move(connection));
      return stream->connect().map(
          [&]() -> std::unique_ptr<SystemSoundStream> { return std::move(stream); });
    });
  }
};

}  // namespace

std::unique_ptr<Sound> make_sound() {
  return std::make_unique<PulseSound>();
}

}  // namespace korvo::platform
