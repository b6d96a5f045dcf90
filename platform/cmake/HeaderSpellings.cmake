# Windows programs spell header names as the SDK's files are named (<Windows.h>, "D3DX10.h"),
# which a case-sensitive file system does not find among the platform's lower-case headers.
# Each spelling below gets a forwarding header in the build tree that includes the platform's
# header of the same name in lower case; spellings of headers the platform does not have are
# left out; the forwarders are installed beside the headers. The spellings written are kept in the global property PLATFORM_HEADER_SPELLINGS.
set(PLATFORM_HEADER_SPELLING_LIST
  Windows.h WinDef.h WinBase.h WinUser.h WinGDI.h WinError.h WinNT.h Unknwn.h BaseTyps.h GuidDef.h InitGuid.h
  TChar.h StrSafe.h Process.h MMSystem.h MMReg.h ShellAPI.h ShellApi.h ShellScalingApi.h ShellScalingAPI.h DWMApi.h Dwmapi.h XInput.h Xinput.h
  D3D10.h D3D10_1.h D3D10Effect.h D3D10Shader.h D3D10Misc.h D3DCommon.h D3Dcommon.h
  D3DCompiler.h D3Dcompiler.h D3DX10.h D3DX10Math.h D3DX10math.h D3DX10Core.h D3DX10core.h D3DX10Tex.h
  D3DX10tex.h D3DX10Async.h D3DX10async.h D3DX10Mesh.h D3DX10mesh.h DXGI.h DXGIFormat.h DXGIType.h)

function(platform_write_header_spellings target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/header-spellings)
  set(written)
  foreach(spelling ${PLATFORM_HEADER_SPELLING_LIST})
    string(TOLOWER ${spelling} header)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include/${header})
      file(CONFIGURE OUTPUT ${folder}/${spelling}
        CONTENT "// The SDK's spelling of <${header}>.\n#include <${header}>\n")
      list(APPEND written ${spelling})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY PLATFORM_HEADER_SPELLINGS ${written})
  # A header added later gets its spellings at the next configuration.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${folder}>)
  install(DIRECTORY ${folder}/ DESTINATION ${TAVRIN_PLATFORM_INSTALL_INCLUDEDIR})
endfunction()
