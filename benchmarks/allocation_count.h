#pragma once

// The benchmarks count with the playtest driver's replacement of `operator new`, which the program links.
#include "tools/playtest/allocation_count.h"
