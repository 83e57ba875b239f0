// The address sanitizer has an operator new of its own, which it must keep.
#ifndef __SANITIZE_ADDRESS__

#include <cstdlib>

#include "stages/stage1_layer.h"
#include "stages/stage_test.h"

namespace {
thread_local long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace zibble {
namespace {

using namespace support;
using Allocation = StageTest;

// The scenery's loops allocate when they start a step, so the same frames are compared.
TEST_F(Allocation, DraggingFlingingAndAutomaticScrollingAddNone) {
  const auto during = [this](bool scrolling) {
    playTo(1, Stage1Layer::UpperFloor);
    const auto scrollAbout = [this](bool moving) {
      if (moving) {
        player().swipe({500, 100}, {500, 700}, 20);
      } else {
        player().waitFrames(22);
      }
      player().wait(2);
      if (moving) RoomScroll::scrollTo({0, -256});
      player().wait(1);
    };
    scrollAbout(true);  // the first touch lets the lists grow
    const long before = allocations;
    scrollAbout(scrolling);
    return allocations - before;
  };
  EXPECT_EQ(during(true), during(false));
}

}  // namespace
}  // namespace zibble

#endif
