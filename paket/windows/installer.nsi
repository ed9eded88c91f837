; The Windows installer, built by release.sh with makensis. Defined on its command line:
;   VERSION (1.0.0.0), KURZVERSION (1.0.0), HERSTELLER, BESCHREIBUNG (from the version
;   resource), QUELLE (the program folder), DATEILISTE (the uninstaller's Delete/RMDir lines),
;   SYMBOL (the program's icon), AUSGABE (the installer to write).
;
; It installs for all users under Program Files: a start-menu entry, the file type of case
; files (.aktivkohle) opening the window program, and an uninstaller. The uninstaller removes
; what was installed and leaves the user's settings (HKCU\Software\Tessavo mbH\Aktivkohle).

; A 64-bit installer, like the programs: it runs where they run, also under a 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define PRODUKT "Tessavo Aktivkohle"
!define PROGRAMM "TessavoAktivkohleBeladung.exe"
!define DATEITYP "TessavoAktivkohle.Fall"
!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\TessavoAktivkohle"

Name "${PRODUKT} ${KURZVERSION}"
OutFile "${AUSGABE}"
InstallDir "$PROGRAMFILES64\${PRODUKT}"
InstallDirRegKey HKLM "${DEINSTALLATION}" "InstallLocation"
BrandingText "${HERSTELLER}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUKT}"
VIAddVersionKey /LANG=0 "CompanyName" "${HERSTELLER}"
VIAddVersionKey /LANG=0 "FileDescription" "Installation: ${BESCHREIBUNG}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${HERSTELLER}"

!include "MUI2.nsh"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAMM}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "Programm"
    SetOutPath "$INSTDIR"
    File /r "${QUELLE}\*"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUKT}.lnk" "$INSTDIR\${PROGRAMM}" "" "$INSTDIR\${PROGRAMM}" 0

    ; Case files open in the window program.
    WriteRegStr HKLM "Software\Classes\.aktivkohle" "" "${DATEITYP}"
    WriteRegStr HKLM "Software\Classes\.aktivkohle" "Content Type" "application/x-tessavo-aktivkohle"
    WriteRegStr HKLM "Software\Classes\${DATEITYP}" "" "Aktivkohle-Fall"
    WriteRegStr HKLM "Software\Classes\${DATEITYP}\DefaultIcon" "" "$\"$INSTDIR\${PROGRAMM}$\",0"
    WriteRegStr HKLM "Software\Classes\${DATEITYP}\shell\open\command" "" \
        "$\"$INSTDIR\${PROGRAMM}$\" $\"%1$\""
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ; The entry in the list of installed programs.
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayName" "${PRODUKT}"
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayVersion" "${KURZVERSION}"
    WriteRegStr HKLM "${DEINSTALLATION}" "Publisher" "${HERSTELLER}"
    WriteRegStr HKLM "${DEINSTALLATION}" "DisplayIcon" "$\"$INSTDIR\${PROGRAMM}$\",0"
    WriteRegStr HKLM "${DEINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${DEINSTALLATION}" "UninstallString" "$\"$INSTDIR\Deinstallieren.exe$\""
    WriteRegStr HKLM "${DEINSTALLATION}" "QuietUninstallString" "$\"$INSTDIR\Deinstallieren.exe$\" /S"
    WriteRegDWORD HKLM "${DEINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKLM "${DEINSTALLATION}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    !include "${DATEILISTE}"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUKT}.lnk"
    ; The file type only while it is still this program's.
    ReadRegStr $0 HKLM "Software\Classes\.aktivkohle" ""
    ${If} $0 == "${DATEITYP}"
        DeleteRegKey HKLM "Software\Classes\.aktivkohle"
    ${EndIf}
    DeleteRegKey HKLM "Software\Classes\${DATEITYP}"
    DeleteRegKey HKLM "${DEINSTALLATION}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    ; HKCU\Software\Tessavo mbH\Aktivkohle, the user's settings, stays.
SectionEnd
