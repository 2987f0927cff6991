#pragma once
// Ids shared by the program and its resource module TRELX2E: windows, strings, menu commands,
// help tables, dialog templates and their controls. Strings and controls are different kinds of
// resource, so a string and a control may carry the same number (4640, 4642, 4643).

// Windows and frames
#define idMainWindow 4096
#define idPageSelect 4107
#define idSettingsChanged 4108
#define idErrorText 4112
#define idStatusText 4113
#define idClientCanvas 4128
#define idMainList 4176
#define idDetailsList 4177
#define idStatusCanvas 4192
#define idSettingsCanvas 4193
#define idDetailsWindow 4194
#define idDetailsCanvas 4195
#define idCallTypeText 4196
#define idSettingsWindow 4209
#define idNotebook 4210

// Strings
#define idsLongDist 4483
#define idsRegion1 4484
#define idsRegion2 4485
#define idsLocal 4486
#define idsProvider 4487
#define idsCallTypes 4488
#define idsHolidays 4489
#define idsTooManyHolidays 4490
#define idsWrongFormat 4491
#define idsBlank 4492
#define idsOpenCisFile 4493
#define idsHoliDefault 4496
#define idsCalls 4507
#define idsMin 4508
#define idsSec 4509
#define idsUnits 4510
#define idsTotals 4511
#define idsDetails 4512
#define idsConnect 4513
#define idsDefCurrency 4514
#define idsWrongProfile 4515
#define idsFileNotFound 4517
#define idsReading 4518
#define idsPrintTitle 4519
#define idsHelpTitle 4520
#define idsHelpFile 4521
#define idsIniFile 4522
#define idsSpooled 4524
#define idsCloseAltF4 4640
#define idsCloseDetailsF3 4642
#define idsEnterForDetails 4643
#define idsOpenFileTitle 4704

// Menu 4096
#define idFileMenu 5408
#define idOpen 5409
#define idOptionsMenu 5410
#define idNew 5411
#define idCloseDetails 5412
#define idAbout 5413
#define idSettings 5414
#define idPrint 5415
#define idPrintDetails 5416
#define idQuit 5417
#define idHelpMenu 5632
#define idHelpContents 5633
#define idProgramDescription 5635
#define idHelpOnTopics 32788 // the window system's extended-help request, not a command
#define idBitmap 5636

// Help tables
#define idHelpTable 6144
#define idHelpSubMain 6145
#define idHelpSubSettings 6146
#define idHelpSubDetails 6147
#define idPanelSettings 400

// Dialog template 4608, the Calltypes page
#define idCallPage 4608
#define idCallLongDist 4353
#define idCallRegion1 4610
#define idCallRegion2 4611
#define idCallLocal 4355
#define idCallProvider 4648
#define idRate 4370
#define idCurrency 4367

// Dialog template 4656, the timing page of the four zone tabs
#define idTimingPage 4656
#define idStartP1 4614
#define idEndP1 4615
#define idDurFP1 4616
#define idDurHP1 4617
#define idStartP2 4618
#define idEndP2 4619
#define idDurFP2 4620
#define idDurHP2 4621
#define idStartS1 4622
#define idEndS1 4623
#define idDurFS1 4624
#define idDurHS1 4625
#define idStartS2 4626
#define idEndS22 4627
#define idDurFS2 4628
#define idDurHS2 4629
#define idStartNi 4630
#define idEndNi 4631
#define idDurFNi 4632
#define idDurHNi 4633
#define idStartS11 4634
#define idEndS11 4635
#define idDurFS11 4636
#define idDurHS11 4637
#define idStartW1 4640
#define idEndW1 4641
#define idStartW2 4642
#define idEndW22 4643
#define idDurHW1 4644
#define idDurHW2 4645
#define idDurFW1 4646
#define idDurFW2 4647

// Dialog template 4352, the provider page
#define idDatexPage 4352
#define idDGebP 4361
#define idDEndP 4365
#define idDGebS 4368
#define idDStartP 4369
#define idCGeb$P 4380
#define idCGebCP 4381
#define idCCur$ 4384
#define idCCurC 4385
#define idCStartP 4389
#define idCEndP 4390
#define idCGeb$S 4397
#define idCGebCS 4398
#define idDollar 4399

// Dialog template 4672, the Holidays page
#define idHolidayPage 4672
#define idHoliCBx 4683
#define idAddButton 4685
#define idDeleteButton 4686

// Dialog template 4673, the settings window's button bar
#define idButtonBar 4673
#define idApplyButton 4674
#define idDefaultsButton 4675
#define idCancelButton 4676
#define idUndoButton 4679
#define idHelpButton 4680

// Dialog template 4371, the About box
#define idAboutWindow 4371
#define idAboutOk 4372
#define idAboutIcon 4376
