#include "base/in_turn.h"

#include <string>

#include <gtest/gtest.h>

namespace korvo {
namespace {

TEST(InTurn, EachJobWaitsForTheOneBeforeToSayItIsDone) {
  InTurn line;
  std::string log;
  InTurn::Done finish_first;
  line.add([&](InTurn::Done done) {
    log += "1";
    finish_first = done;
  });
  line.add([&](InTurn::Done done) {
    log += "2";
    done();
  });
  line.add([&](InTurn::Done done) {
    log += "3";
    // A job added by one under way waits for the rest.
    line.add([&](InTurn::Done last) {
      log += "5";
      last();
    });
    done();
  });
  EXPECT_EQ(log, "1");
  finish_first();
  EXPECT_EQ(log, "1235");

  line.add([&](InTurn::Done done) {
    log += "6";
    done();
  });
  EXPECT_EQ(log, "12356");
}

}  // namespace
}  // namespace korvo
