#include "standin/catalogue.h"

namespace standin {

void addStage5(Catalogue&) {}

}  // namespace standin
