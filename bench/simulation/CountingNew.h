// Counts every call of the global operator new in the program.
#pragma once

long AllocationCount();
