#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "base/tasks.h"
#include "shell/decoder.h"

namespace korvo {

class FileScope;

// As a handler's parameter: the window whose page sent the request. It takes no key.
struct Caller {
  std::string label;
  // Whether the window services may minimise the caller's window.
  bool minimizes_itself = false;
};

namespace command_detail {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

// Reads one request's arguments in order, and stops at the first that is wrong.
struct ArgumentReader {
  std::string_view command;
  const Caller& caller;
  const Json& arguments;
  // For the parameters that must lie in it.
  const FileScope& scope;
  const char* const* next_key = nullptr;
  std::string error;

  template <class T>
  T read() {
    if constexpr (std::is_same_v<T, Caller>) {
      return caller;
    } else {
      const char* key = *next_key++;
      const Json* member = find(key, !kIsOptional<T>);
      if (!member) return T();
      auto value = decode<T>(*member);
      if (value) return *std::move(value);
      reject(key, value.error());
      return T();
    }
  }

  template <class T>
  Result<T> decode(const Json& member) const {
    if constexpr (requires { Decoder<T>::decode(member, scope); }) {
      return Decoder<T>::decode(member, scope);
    } else {
      return Decoder<T>::decode(member);
    }
  }

  const Json* find(const char* key, bool required);
  void reject(const char* key, std::string_view detail);
};

// Accepts exactly N keys, so a command whose keys and parameters differ does not compile.
template <std::size_t N>
struct Keys {
  template <class... Key>
  requires(sizeof...(Key) == N) Keys(Key... key) : names{key...} {}
  std::array<const char*, N> names;
};

template <class... Parameter>
struct Parameters {
  using Keys = command_detail::Keys<(0 + ... + !std::is_same_v<std::decay_t<Parameter>, Caller>)>;

  static auto read([[maybe_unused]] ArgumentReader& reader) {
    // Braces evaluate from left to right.
    return std::tuple<std::decay_t<Parameter>...>{reader.read<std::decay_t<Parameter>>()...};
  }
};

template <class Answer, class... Parameter>
Parameters<Parameter...> all_parameters(std::function<Answer(Parameter...)>);
template <class First, class... Parameter>
Parameters<Parameter...> parameters_after_reply(std::function<void(First, Parameter...)>);

template <class Handler>
using SyncParameters = decltype(all_parameters(std::function(std::declval<Handler>())));
template <class Handler>
using AsyncParameters = decltype(parameters_after_reply(std::function(std::declval<Handler>())));

template <class T>
Result<Json> to_answer(T value) {
  return Result<Json>(tl::in_place, std::move(value));
}

template <class T>
Result<Json> to_answer(Result<T> result) {
  if (!result) return fail(std::move(result).error());
  if constexpr (std::is_void_v<T>) {
    return to_answer(nullptr);
  } else {
    return to_answer(*std::move(result));
  }
}

}  // namespace command_detail

// Everything that pages can invoke. A handler's signature drives the decoding of its arguments;
// what it answers (nothing, a value that converts to JSON, or a Result of either) goes back to
// the page. A request is read and decoded on a worker, and its handler starts on the main thread.
class Commands {
 public:
  explicit Commands(const FileScope& scope) : scope_(scope) {}

  // Answers by returning.
  template <class Handler, class Parameters = command_detail::SyncParameters<Handler>>
  void sync(std::string name, typename Parameters::Keys keys, Handler handler) {
    add<Parameters>(std::move(name), keys, [handler](const Reply<Json>& reply, auto values) {
      if constexpr (std::is_void_v<decltype(std::apply(handler, std::move(values)))>) {
        std::apply(handler, std::move(values));
        reply(command_detail::to_answer(nullptr));
      } else {
        reply(command_detail::to_answer(std::apply(handler, std::move(values))));
      }
    });
  }

  // Answers later, through the `Reply<T>` that is the handler's first parameter.
  template <class Handler, class Parameters = command_detail::AsyncParameters<Handler>>
  void async(std::string name, typename Parameters::Keys keys, Handler handler) {
    add<Parameters>(std::move(name), keys, [handler](const Reply<Json>& reply, auto values) {
      const auto answer = [reply](auto result) {
        reply(command_detail::to_answer(std::move(result)));
      };
      std::apply([&](auto&... value) { handler(answer, std::move(value)...); }, values);
    });
  }

  // From any thread: parses and decodes one request, which can be many megabytes and name paths
  // on a slow drive, and answers what must then run on the main thread: the handler with the
  // decoded values, or the refusal. `reply` is called there only.
  Tasks::Job decode_request(const std::string& name, const Caller& caller,
                            std::string_view arguments, Reply<Json> reply) const;

 private:
  using Entry = std::function<Tasks::Job(command_detail::ArgumentReader&, const Reply<Json>&)>;

  template <class Parameters, class Call>
  void add(std::string name, typename Parameters::Keys keys, Call call) {
    insert(std::move(name),
           [keys, call](command_detail::ArgumentReader& reader,
                        const Reply<Json>& reply) -> Tasks::Job {
             reader.next_key = keys.names.data();
             // Shared, as the job is copied and the values can be whole pictures.
             auto values =
                 std::make_shared<decltype(Parameters::read(reader))>(Parameters::read(reader));
             if (!reader.error.empty())
               return [reply, error = reader.error] { reply(fail(error)); };
             return [call, reply, values] { call(reply, std::move(*values)); };
           });
  }

  void insert(std::string name, Entry entry);

  const FileScope& scope_;
  std::map<std::string, Entry> entries_;
};

}  // namespace korvo
