#include "standin/catalogue.h"

namespace standin {

void addStage2(Catalogue&) {}

}  // namespace standin
