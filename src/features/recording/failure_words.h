#pragma once

#include <string>
#include <string_view>

namespace korvo::recording {

// A failure as the user is told it. The system gives its reasons in its own words, through
// ffmpeg or a file that could not be made; those that the user can act on are said in theirs,
// and any other reason is passed on as it came.
std::string in_user_words(std::string_view reason);

}  // namespace korvo::recording
