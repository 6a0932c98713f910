// Registers CGameUI as the application object the shell makes.
#pragma once

void RegisterGameUIFactory();
