// Built into every fuzz target, so that one run by hand runs as the fuzz run does. A freed
// block stays poisoned until 64 MB more have been freed after it: far more than an input
// frees, and a quarter of the sanitizer's own default, whose churn through fresh pages cost
// some targets a tenth of their time and all of them most of their memory.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64"; }
