// The sanitizer options scripts/run-tests.sh exports, built into every test
// executable, so one run by hand stops at the first fault exactly as under
// `make test`. Options set in the environment still win.

extern "C" {

// Qt's own allocations outlive main(); leaks are not what these runs look for.
const char* __asan_default_options() {
  return "detect_leaks=0:abort_on_error=1";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}

const char* __tsan_default_options() {
  return "halt_on_error=1";
}

}
