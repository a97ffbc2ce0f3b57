#include "tests/support/Shared.h"
// breaks: fuzz includes tests
#include "../tests/Helper.h"
#include "moc_output.moc"
