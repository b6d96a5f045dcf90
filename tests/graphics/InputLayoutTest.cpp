#include <gtest/gtest.h>
TEST(InputLayout, Placeholder) {}
