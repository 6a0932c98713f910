// Pixel loops that run on every redraw are built once per vector width the processor may
// offer; the loader picks the widest the machine has. Wide stores are what makes a copy of
// short frame rows keep pace with memcpy. Elsewhere (other compilers, other processors)
// the attribute is empty and the loop is built once.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define PLAT_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define PLAT_VECTOR_CLONES
#endif
