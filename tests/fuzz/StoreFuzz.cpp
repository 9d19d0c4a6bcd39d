// The store reader on arbitrary bytes as a record's file: reading never throws, the record is
// always an object, and saving what was read (the step after a read in the app) never fails on
// account of its content.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/device/LocalStore.h"
#include "tests/fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = fuzz::scratchFolder() / "store";
  std::filesystem::create_directories(folder);
  fuzz::writeScratch("store/" + engine::LocalStore::fileNameFor("rec", "/"), data, size);
  engine::LocalStore store(folder);
  engine::LocalRecord& record = store.getLocal("rec");
  if (!record.data().is_object()) std::abort();
  store.field("rec", "/", "volume");
  record.data()["volume"] = 3;
  if (!record.flush()) std::abort();
  return 0;
}
