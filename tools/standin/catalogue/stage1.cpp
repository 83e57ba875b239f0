#include "standin/catalogue.h"

namespace standin {

void addStage1(Catalogue&) {}

}  // namespace standin
