/*
 * Runs the build function on a pthread and blocks until it has finished. The job and its result
 * live on the caller's stack, which is sound only because pthread_join comes before the return.
 */
#include "context_thread.h"

#include <pthread.h>

#include <cstdlib>
#include <new>

namespace vornhal::host {
namespace {

struct ThreadJob {
  const std::function<framework::ApplicationContext()>* build;
  ContextThreadResult* result;
};

void* run_job(void* data) {
  auto* job = static_cast<ThreadJob*>(data);
  pthread_setname_np(pthread_self(), kContextThreadName);
  // No exception may leave a thread's start routine, so a failure travels back as an outcome.
  try {
    job->result->context.emplace((*job->build)());
    job->result->outcome = ContextThreadOutcome::Built;
  } catch (const std::bad_alloc&) {
    std::abort();
  } catch (...) {
    job->result->outcome = ContextThreadOutcome::Panicked;
  }
  return nullptr;
}

}  // namespace

ContextThreadResult build_context_on_thread(const std::function<framework::ApplicationContext()>& build) {
  ContextThreadResult result;
  ThreadJob job{&build, &result};
  pthread_attr_t attributes;
  int error = pthread_attr_init(&attributes);
  if (error == 0) error = pthread_attr_setstacksize(&attributes, kContextThreadStackBytes);
  pthread_t thread;
  // Each step runs only if the ones before it succeeded, so error holds the first failure.
  if (error == 0) error = pthread_create(&thread, &attributes, run_job, &job);
  pthread_attr_destroy(&attributes);
  if (error != 0) {
    result.outcome = ContextThreadOutcome::CouldNotStart;
    result.os_error = error;
    return result;
  }
  pthread_join(thread, nullptr);
  return result;
}

}  // namespace vornhal::host
