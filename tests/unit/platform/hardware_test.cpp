#include "platform/hardware.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/scratch_folder.h"

namespace korvo::platform {
namespace {

TEST(Hardware, ReadsTheFirstProcessorAndTheDisplayControllers) {
  const ScratchFolder root;
  EXPECT_FALSE(first_processor(root.path()));

  const std::pair<const char*, const char*> files[] = {
      {"proc/cpuinfo",
       "processor\t: 0\nmodel\t\t: 7\nmodel name\t: One\n\nprocessor\t: 1\nmodel name\t: Two\n"},
      {"sys/bus/pci/devices/a/class", "0x020000\n"},
      {"sys/bus/pci/devices/b/class", "0x030000\n"},
      {"sys/bus/pci/devices/b/uevent", "DRIVER=gpu\nPCI_ID=1002:73BF\n"},
      {"sys/bus/pci/devices/b/mem_info_vram_total", "4294967296\n"},
  };
  for (const auto& [name, text] : files) {
    ASSERT_TRUE(make_folder((root / name).parent_path()) && replace_file(root / name, text));
  }
  EXPECT_EQ(first_processor(root.path()).value().name, "One");
  const auto adapters = graphics_adapters(root.path()).value();
  ASSERT_EQ(adapters.size(), 1);
  EXPECT_EQ(adapters[0].driver, "gpu");
  EXPECT_EQ(adapters[0].memory_bytes, 4ULL << 30);
}

}  // namespace
}  // namespace korvo::platform
