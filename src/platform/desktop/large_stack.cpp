/*
 * Carries work to a second thread and back through one record on the caller's stack, which stays
 * valid because the caller joins the thread before it reads the result.
 */
#include "platform/desktop/large_stack.h"

#include <pthread.h>

#include <exception>

namespace selvarune {
namespace {

struct Job {
  const std::function<int()>* work;
  int result = 0;
  std::exception_ptr error;
};

void* RunJob(void* data) {
  auto* job = static_cast<Job*>(data);
  try {
    job->result = (*job->work)();
  } catch (...) {
    // An exception leaving a thread's function would end the process, so it is kept for the caller
    // to rethrow.
    job->error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

int RunOnLargeStack(const std::function<int()>& work, std::size_t bytes) {
  Job job{&work, 0, nullptr};
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return work();
  pthread_t thread;
  const bool started =
      pthread_attr_setstacksize(&attributes, bytes) == 0 && pthread_create(&thread, &attributes, RunJob, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) return work();
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
  return job.result;
}

}  // namespace selvarune
