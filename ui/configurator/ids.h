#pragma once
// Control IDs of the configurator and the command numbers of its menus.

enum ControlId : int {
  IDC_LANG_IMAGE = 1001,
  IDC_FULL_CAPTION = 1002,
  IDC_FULL_LIST = 1003,
  IDC_SCAN = 1004,
  IDC_ADD = 1005,
  IDC_UNSAVED = 1006,
  IDC_RESTORE_CAPTION = 1007,
  IDC_RESTORE_LIST = 1008,
  IDC_UPDATE = 1009,
  IDC_REMOVE = 1010,
  IDC_SAVE = 1011,
  IDC_LIGHT = 1012,
};

enum CommandId : int {
  CMD_CONFIG = 201,
  CMD_EXIT = 202,
  CMD_ENGLISH = 203,
  CMD_FRENCH = 204,
  CMD_ABOUT = 205,
  CMD_RESTORE = 206,
};
