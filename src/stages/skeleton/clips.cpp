/*
 * Holds the measures of the hero's animations, one row for each clip, from which the image
 * dictionary cuts the frames. A row leaves out the offset when it is zero, and none sets the
 * restore flag, the cell kind or the nudge. So the clips all follow the default: measures as
 * given, but halved in the half-size art. Widths and heights are even throughout, so that halving
 * loses no pixel; keep to this when adding a row.
 */
#include "stages/skeleton/clips.h"

#include "engine/require.h"

namespace zibble {

// The returned Sheet is built anew on each call, so a caller may change it freely. The enum leaves
// 15 unused, between Eat at 14 and Nothing at 16; a number cast to a clip without a row ends in
// fail.
Sheet sheetOf(Clip clip) {
  // clang-format off
  switch (clip) {
    // The sheet, a cell's width and height, frames, columns, seconds a frame, and the offset.
    case Clip::Wait:         return {"hero/all_char_p_wait_2.png", 124, 220, 12, 6, 0.3};
    case Clip::Touch1:       return {"hero/all_char_p_touch_1.png", 108, 212, 10, 5, 0.15};
    // This clip and Touch2End have the same cell size and no offset, so going from one to the
    // other doesn't move the picture's frame.
    case Clip::Touch2:       return {"hero/all_char_p_touch_2.png", 218, 220, 16, 4, 0.1};
    case Clip::Touch2End:    return {"hero/all_char_p_touch_2_1.png", 218, 220, 8, 4, 0.1};
    case Clip::Touch3:       return {"hero/all_char_p_touch_3.png", 124, 218, 4, 4, 0.1};
    case Clip::Touch4:       return {"hero/all_char_p_touch_4.png", 166, 204, 10, 5, 0.15};
    case Clip::Touch5:       return {"hero/all_char_p_touch_5.png", 118, 210, 8, 8, 0.07};
    case Clip::Touch6:       return {"hero/all_char_p_touch_6.png", 148, 216, 15, 5, 0.15};
    case Clip::SurpriseDown: return {"hero/all_char_p_surprise_down.png", 144, 232, 6, 6, 0.08};
    // Five frames in three columns leave the second row one short. The count stops the cutting
    // there, so the last cell of the grid is never shown.
    case Clip::SurpriseSide: return {"hero/all_char_p_surprise_side.png", 152, 208, 5, 3, 0.15};
    case Clip::Wow:          return {"hero/all_char_p_wow.png", 184, 268, 13, 5, 0.1};
    case Clip::Cheer:        return {"hero/all_char_p_cheer.png", 226, 214, 14, 4, 0.15};
    case Clip::BigWow1:      return {"hero/all_char_p_bigwow_1.png", 304, 284, 9, 3, 0.1};
    case Clip::BigWow2:      return {"hero/all_char_p_bigwow_2.png", 304, 284, 8, 3, 0.1};
    case Clip::Eat:          return {"hero/all_char_p_eat.png", 156, 216, 16, 4, 0.15};
    case Clip::Nothing:      return {"hero/all_char_p_nothing.png", 118, 216, 6, 6, 0.1};
    case Clip::Brace:        return {"hero/all_char_p_earthquake.png", 202, 216, 8, 4, 0.15};
    // The offset shrinks with the art: in the half-size set the cell is 137 by 105 and the offset
    // -15.
    case Clip::Trip:         return {"hero/all_char_p_trip.png", 274, 210, 8, 2, 0.15, {-30, 0}};
    // Shiver and Loll share cell size and offset, so he stays in place between them. A change to
    // one offset needs the same change in the other.
    case Clip::Shiver:       return {"hero/all_char_p_shiver.png", 220, 64, 2, 2, 0.08, {-60, 0}};
    case Clip::Loll:         return {"hero/all_char_p_loll.png", 220, 64, 1, 1, 0.2, {-60, 0}};
    case Clip::StandUp:      return {"hero/all_char_p_standup.png", 218, 164, 11, 4, 0.2, {-60, -4}};
    // The last of the 11 frames has index 10, which in three columns is column 1 of row 3, so it
    // is cut at 262, 648.
    case Clip::Skill1:       return {"hero/all_char_p_skill_1.png", 262, 216, 11, 3, 0.12, {-36, 0}};
    case Clip::Skill2:       return {"hero/all_char_p_skill_2.png", 190, 154, 8, 4, 0.12, {-50, 0}};
    case Clip::WalkFront:    return {"hero/all_char_p_walk_1.png", 108, 226, 8, 4, 0.1};
    case Clip::WalkSide:     return {"hero/all_char_p_walk_2.png", 142, 216, 8, 4, 0.08};
    case Clip::WalkAway:     return {"hero/all_char_p_walk_3.png", 112, 220, 8, 4, 0.1};
    // This takes only the first frame of the SurpriseSide sheet and holds it for 0.4 seconds. Both
    // rows must change if that sheet is redrawn.
    case Clip::Glance:       return {"hero/all_char_p_surprise_side.png", 152, 208, 1, 1, 0.4};
    case Clip::SurpriseBack: return {"hero/all_char_p_surprise_back.png", 188, 228, 5, 5, 0.2};
    case Clip::Beckon1:      return {"hero/all_char_p_wait_3.png", 172, 214, 2, 2, 0.2, {17, 0}};
    case Clip::Beckon2:      return {"hero/all_char_p_wait_4.png", 172, 214, 4, 2, 0.15, {12, 0}};
    case Clip::GetOut1:      return {"hero/s1_char_p_getout_1.png", 136, 218, 3, 3, 0.15};
    case Clip::GetOut2:      return {"hero/s1_char_p_getout_2.png", 136, 218, 4, 4, 0.15};
    case Clip::Crouch:       return {"hero/s1_char_p_falldown_1.png", 126, 218, 1, 1, 0.3};
    case Clip::FallDown2:    return {"hero/s1_char_p_falldown_2.png", 126, 218, 12, 6, 0.1};
    // With a single column the frames lie one under the other: the second is cut at 0, 152.
    case Clip::FallDown3:    return {"hero/s1_char_p_falldown_3.png", 168, 152, 2, 1, 0.1};
    case Clip::FallDown4:    return {"hero/s1_char_p_falldown_4.png", 176, 148, 3, 3, 0.1};
    case Clip::FallDown5:    return {"hero/s1_char_p_falldown_5.png", 284, 218, 6, 3, 0.1};
    case Clip::FallDown6:    return {"hero/s1_char_p_falldown_6.png", 222, 74, 6, 3, 0.1, {-58, -4}};
    case Clip::CloudRide1:   return {"hero/s2_char_p_clude_ride_1.png", 118, 204, 2, 2, 0.15};
    // The three large cloud clips have the same cell and offset, so they follow one another
    // without a jump. CloudRide1 has a smaller cell and no offset.
    case Clip::CloudRide2:   return {"hero/s2_char_p_clude_ride_2.png", 320, 318, 9, 3, 0.15, {-120, 30}};
    case Clip::CloudRide3:   return {"hero/s2_char_p_clude_ride_3.png", 320, 318, 9, 3, 0.15, {-120, 30}};
    case Clip::CloudRide4:   return {"hero/s2_char_p_clude_ride_4.png", 320, 318, 2, 2, 0.15, {-120, 30}};
    case Clip::Shake:        return {"hero/s2_char_p_shake.png", 206, 218, 7, 4, 0.05, {-20, 0}};
    case Clip::Pity:         return {"hero/s2_char_p_pity.png", 188, 228, 4, 4, 0.1};
    case Clip::FlyFall:      return {"hero/s2_char_p_flyfall.png", 166, 114, 4, 4, 0.15};
    // A single frame from the corner of the FlyFall sheet. Its cell is slightly larger than the
    // one there, which doesn't shift the cut, since frame 0 starts at 0, 0 whatever the cell size.
    case Clip::Glide:        return {"hero/s2_char_p_flyfall.png", 170, 118, 1, 1, 0.8};
    case Clip::Fly:          return {"hero/s2_char_p_fly.png", 166, 114, 2, 2, 0.1};
    case Clip::Drop:         return {"hero/s3_char_p_fall.png", 136, 252, 1, 1, 0.25};
    case Clip::Roll:         return {"hero/s5_char_p_roll.png", 222, 206, 7, 4, 0.1, {80, -50}};
    case Clip::IntoHole:     return {"hero/s6_char_p_fall.png", 136, 240, 6, 6, 0.2};
    case Clip::OutOfHole:    return {"hero/s6_char_p_out.png", 118, 238, 8, 4, 0.15};
    case Clip::Climb:        return {"hero/s6_char_p_ride.png", 144, 212, 6, 6, 0.15};
  }
  // clang-format on
  fail("no such clip");
}

}  // namespace zibble
