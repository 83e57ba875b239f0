// The memory game in the middle of the shaft. Vin hangs above six flowers, which shake seven times
// in a turn, faster and faster; the player then taps the one that shook last. A right answer raises
// the level and a wrong or late one lowers it. The game can't be lost, and a right answer at the
// top level wins it. It has no room to scroll, no pause menu and no earthquakes.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "shell/toolkit.h"

namespace zibble {

class VinGameLayer : public Layer {
 public:
  static std::shared_ptr<VinGameLayer> create() { return std::make_shared<VinGameLayer>(); }

  // Takes no more answers, and silences the ticking.
  void cancel_game();

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  // Scenery and help
  void _createVinGameBg();
  void createAnimations();
  void _createGameVin();
  void _loadEffect();
  void _showHint();
  void init_Game();
  void _createGameFlowers();
  void _createFlowers(int flower);

  // Asking
  void _readyVinGame();
  void _startVinGame();
  // The next turn, at once.
  void askAgain();
  void _setQuestList();
  void _showVinGameQuestList();
  void _showVinGameQuest();
  void _shakeFlower(int flower);
  void _completeShowVinQuest();
  void _setTimeOut();
  void _resetTimeOut();

  // Answering
  bool isTouchInside(const Sprite& target, const Touch& touch) const;
  std::optional<int> flowerUnder(const Touch& touch) const;
  void _checkQuestList(int flower);
  void closeInput();

  // A right answer
  void _completeNowQuest();
  void _completeAni(Vec2 target);
  void _shakeBg(double distance);
  void _playCompleteNowQuest();

  // A wrong answer, or none
  void _failedNowQuest();
  void _showFlower(int flower);
  void _pollenEffect();
  void _playFailedNowQuest();
  void _playFailedAnimation();
  void _playFailedAnimation1();

  // The end
  void _exitVinGame();
  void exit_game();

  Sprite& sprite(int key) const { return imageDictionary.sprite(key); }
  const Action& clip(int key) const { return imageDictionary.animation(key); }
  // One of the steps above, as a step of a sequence.
  Action then(void (VinGameLayer::*step)());
  // The background keeps the game's time.
  void after(double seconds, const Action& action, int tag = noTag);
  void vinReacts(int key);
  void vinIdles();

  ImageDictionary imageDictionary;
  std::shared_ptr<ParticleSystem> binFireEffect;     // flies from the hero to the right flower
  std::shared_ptr<ParticleSystem> orangeFireEffect;  // and bursts there
  std::shared_ptr<ParticleSystem> pollenEffect;

  int gameLevel = 0;
  std::vector<int> questList;  // the flowers of this turn, in the order in which they shake
  int questPos = 0;            // how many of them have shaken
  int answerFlower = 0;
  float showInterval = 0;  // seconds to the next shake
  bool inputOpen = false;
  std::set<int> fingerDown;  // the fingers put on a flower since the input opened
};

}  // namespace zibble
