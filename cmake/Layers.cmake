# Every library of the project in its layer, bottom to top, with some of its
# public headers (vh_layer, VandrelHull.cmake). The layers.<library> tests
# compile these headers with each library's include path: a library reaches
# its own, and those of the libraries it links in its layer or below, and no
# other.

# Our own layers in place of platform services.
vh_layer(TextException platform HEADERS TextException.h)
vh_layer(NearestRounding platform HEADERS NearestRounding.h)
vh_layer(Tracklog platform HEADERS ML_Tracklog.h)
vh_layer(SafeFile platform HEADERS SafeFile.h)
vh_layer(AsyncFault platform HEADERS AsyncFault.h)
vh_layer(HeapReuse platform HEADERS HeapReuse.h)
vh_layer(CodePage platform HEADERS CodePage.h)
vh_layer(PlatformCom platform HEADERS Com.h)
vh_layer(PlatformWin platform HEADERS WinProfile.h)
vh_layer(ZqUtil platform HEADERS ZqUtil32.h)
vh_layer(ZqBeam platform HEADERS ZqBeam.h)
vh_layer(TextCatalogue platform HEADERS TextCatalogue.h)
vh_layer(BsdKesp platform HEADERS BsdKesp.h)
vh_layer(Vbrt platform HEADERS Vbrt.h)
vh_layer(DrawSurface platform HEADERS DrawSurface.h)
vh_layer(Controls platform HEADERS ZqInput.h)
vh_layer(TestSupport platform HEADERS ScratchDir.h)
if(TARGET FuzzCoverage)
  # The edge counter that the libraries instrumented for the fuzz driver link.
  vh_layer(FuzzCoverage platform HEADERS FuzzCoverage.h)
endif()

# The section model.
vh_layer(Profilon model HEADERS SM_Tech.h SM_Tech_Section.h)
vh_layer(ProfilonFixtures model HEADERS BulkCarrierFixture.h)

# The rule library: the numerics, the three section layers side by side, the
# managers.
if(TARGET KvbRules)
  vh_layer(KvbNumerics rule-numerics HEADERS NumericalRoutines.h KVB_Rules.h Matrix.h)
  vh_layer(KvbFormulas rule-sections HEADERS FO_p_SF.h FO_d_0.h FO_Common.h)
  vh_layer(KvbTws rule-sections HEADERS TWS_Section.h TWS_SectionBuilder.h)
  vh_layer(KvbUlt rule-sections HEADERS ULT_Section.h ULT_SectionBuilder.h)
  vh_layer(KvbRules rules HEADERS KVB_Manager.h KVB_PressureManagerUtils.h KVB_HullGirderManager.h
    KVB_HullGirderUltimateStrengthManager.h KVB_RulesOverallManager.h)
endif()

# The action bus and the managers that work through it.
vh_layer(Gestal actions HEADERS ActMan_Manager.h)
vh_layer(Marklist actions HEADERS SelMan_Manager.h)
vh_layer(Pagewright actions HEADERS HtmlMan_Manager.h)

# The section sketch.
if(TARGET Tracelet)
  vh_layer(Tracelet sketch HEADERS SK2D_Sketch.h)
endif()

# The rules application: its libraries without a window, then its windows.
if(TARGET KvbApp)
  vh_layer(KvbApp app HEADERS Filter_KE2.h)
  vh_layer(KvbServers app HEADERS PreProcessorServer.h)
  if(TARGET KvbExports)
    vh_layer(KvbExports app HEADERS Filter_FEMAP.h)
  endif()
  if(TARGET KvbDataViewer)
    vh_layer(KvbDataViewer app HEADERS HtmlPres.h)
  endif()
  vh_layer(KvbViews app-windows HEADERS SK2D_CheckViewBldr.h)
  vh_layer(KvbGraphs app-windows HEADERS Graph_UltimateStrength.h)
  if(TARGET KvbShell)
    vh_layer(KvbShell app-windows HEADERS WSP_GuiController.h WSP_DlgCalcOptions.h TabSys_Container.h)
  endif()
endif()

# The section suite.
if(TARGET SuiteCommon)
  vh_layer(SuiteRecords suite-records HEADERS SectionRecord.h DrawingRecords.h)
  vh_layer(NumUtil numerics HEADERS NumText.h NumArrays.h)
  vh_layer(ZqKesp32 numerics HEADERS ZqKespFile.h ZqKespTables.h ZqKespExports.h)
  if(TARGET Hvr32)
    vh_layer(Hvr32 numerics HEADERS Hvr32Records.h Hvr32Section.h Hvr32Local.h Hvr32Global.h)
  endif()
  if(TARGET Ergon2000)
    vh_layer(Ergon2000 numerics HEADERS Ergon2000.h)
  endif()
  vh_layer(GrKesp grkesp HEADERS GrKesp.h)
  vh_layer(SuiteCommon suite-common HEADERS FIke2.h Mcontrols.h)
  if(TARGET SuiteKernel)
    vh_layer(SuiteKernel suite-kernel HEADERS CRuleKernel.h CStrengthOnHull.h)
  endif()
  if(TARGET KespRuleEngine)
    vh_layer(KespRuleEngine suite-kernel HEADERS CGeoSection.h)
  endif()
  if(TARGET SuiteBulkhead)
    vh_layer(SuiteBulkhead suite-kernel HEADERS BhaConstantes.h BhaMethod.h)
  endif()
  if(TARGET SeptruleEngine)
    vh_layer(SeptruleEngine suite-kernel HEADERS BhaManagerGeneral.h BhaLocalCriteria.h)
  endif()
  vh_layer(GrKespDraw grkesp-draw HEADERS GrKespDraw.h)
  vh_layer(SuiteForms suite-forms HEADERS FM_Pref.h)
  vh_layer(SuitePrint suite-print HEADERS PrintUtilities.h FM_Print.h MPrShare.h)
  vh_layer(SuiteKernelForms suite-kernel-forms HEADERS Maffect.h GetRatio.h Tracing.h)
  if(TARGET SuiteBulkheadForms)
    vh_layer(SuiteBulkheadForms suite-kernel-forms HEADERS BhaProgram.h BhaProgramControls.h)
  endif()
  vh_layer(KespShell suite-programs HEADERS KespShellState.h)
  if(TARGET YarbProgram)
    vh_layer(YarbProgram suite-programs)
  endif()
  if(TARGET KespInForms)
    vh_layer(KespInForms suite-programs HEADERS KespInState.h)
  endif()
  if(TARGET SeptinForms)
    vh_layer(SeptinForms suite-programs)
  endif()
  if(TARGET SeptruleForms)
    vh_layer(SeptruleForms suite-programs HEADERS SeptruleControls.h SeptruleState.h)
  endif()
  if(TARGET KespRuleForms)
    vh_layer(KespRuleForms suite-programs HEADERS KespulState.h)
  endif()
endif()

# The report viewer, on the safe replacement of a file alone.
if(TARGET ReportViewer)
  vh_layer(ReportViewer report-viewer HEADERS ReportFile.h)
endif()

# The benchmarks' and the fuzz driver's support, on whatever they measure.
if(TARGET VhBenchSupport)
  vh_layer(VhBenchSupport tools HEADERS BenchSupport.h)
endif()
if(TARGET FuzzDriver)
  vh_layer(FuzzDriver tools HEADERS FuzzTarget.h)
endif()

vh_check_layers()
