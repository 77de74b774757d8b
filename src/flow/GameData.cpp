/*
 * Builds a save record from a holder by copying its eight progress values, field by field.
 */
#include "flow/GameData.h"

#include "flow/SaveManager.h"

GameData::GameData(const SaveManager& save)
    : keyNo(save.keyNo),
      stageNo(save.stageNo),
      levelNo(save.levelNo),
      companionNo(save.companionNo),
      transformNo(save.transformNo),
      carrotCount(save.carrotCount),
      lifeCount(save.lifeCount),
      score(save.score) {}
