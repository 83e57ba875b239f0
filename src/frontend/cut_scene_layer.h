// The wordless cut scene before stage 3, which the stage host shows in place of a stage. It lasts
// five seconds and takes no input.
#pragma once

#include "shell/toolkit.h"

namespace zibble {

class CutSceneLayer : public Layer {
 public:
  static std::shared_ptr<CutSceneLayer> create() { return std::make_shared<CutSceneLayer>(); }

 private:
  void onEnter() override;
  void onExit() override;
  void create_S3();
  void ani_S3Ac();
  static void moveToScene();

  ImageDictionary imageDictionary;
};

}  // namespace zibble
