// Every fuzz target draws on the calling thread alone. The fuzz build counts
// coverage in counters that every thread of a team increments, and threads
// fighting over those counters made one 300-pixel colour figure take 24 s on
// 15 cores where one thread takes 1.2 s; one thread per target is libFuzzer's
// practice anyway. The threaded paths keep their own tests (the same pictures
// for any team size).

#include "fuzz_target.h"

#ifdef _OPENMP
#include <omp.h>
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
#ifdef _OPENMP
  omp_set_dynamic(0);
  omp_set_num_threads(1);
#endif
  return 0;
}
