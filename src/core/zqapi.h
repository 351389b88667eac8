#pragma once

// Marks what the module shows to its host and to other programs; the rest stays hidden.
#define ZQ_EXPORT __attribute__((visibility("default")))
