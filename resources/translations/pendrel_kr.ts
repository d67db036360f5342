<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>제품 정보</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Pendrel 버전</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Pendrel 버전 날짜</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>프로젝터 호스트 이름</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>제품 이름</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>이머시브 사운드 렌더러</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>인증서 가져오기</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>인증서 저장</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>필터 기준</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>이 입력 클립을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>대체 콘텐츠 - 변경 내용이 저장되지 않음 - 원래 클립 유지</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>대체 콘텐츠 - 변경 내용이 저장되지 않음 - 원래 클립을 복원하지 못함</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>적용한 필터에 맞는 클립이 없습니다</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>사용할 수 있는 입력 클립이 없습니다</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>인증서 - 파일을 쓸 수 없습니다 - 인증서가 저장되지 않았습니다</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>인증서 - 빈 인증서를 받았습니다 - 인증서가 저장되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>컴포지션</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>재생할 항목 선택</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>디스크 공간:</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>컴포지션</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Items to delete: %1</source>
        <translation>삭제할 항목: %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>필터로 숨겨져 삭제되지 않음: %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>인제스트 날짜</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>유효 기간</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>키 삭제</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>플레이어에서 열기</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>검사 시작</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>검사 취소</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>컴포지션이 없습니다</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>필터와 일치하는 컴포지션이 없습니다</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>예약 모드에서는 컴포지션을 플레이어에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>슬레이브 모드에서는 컴포지션을 플레이어에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>현재 상태에서는 컴포지션을 플레이어에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>암호화되지 않은 컴포지션</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>이 컴포지션의 키를 모두 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
</context>
<context>
    <name>CCustomAddInputClipDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>대체 콘텐츠 편집</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>대체 콘텐츠 만들기</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>길이는 0보다 커야 합니다</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>라이브 IP 콘텐츠</translation>
    </message>
    <message>
        <source>LAN 1</source>
        <translation>LAN 1</translation>
    </message>
    <message>
        <source>LAN 2</source>
        <translation>LAN 2</translation>
    </message>
    <message>
        <source>Enter valid IP</source>
        <translation>올바른 IP를 입력하십시오</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>올바른 포트를 입력하십시오</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>목록에서 선택</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>오디오 PID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>비디오 PID</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>텍스트 PID</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>오디오 지연</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>올바른 설명을 입력하십시오</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>고유한 설명을 입력하십시오</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>PID 목록 업데이트 중</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>PID 목록이 업데이트되었습니다</translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>폴더 만들기</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>폴더 이름 입력:</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>&apos;/&apos;가 없고 &apos;.&apos; 또는 &apos;..&apos;이 아닌 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>이 폴더를 더 이상 사용할 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>&apos;%1&apos; 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>표시할 콘텐츠가 없습니다</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>플레이어에서 열기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>The list could not be read from the server</source>
        <translation>서버에서 목록을 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>콘텐츠 데이터베이스 업데이트 중... &lt;br&gt;이 작업은 몇 분 정도 걸릴 수 있습니다. 잠시 기다려 주십시오.</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>다음 </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation> 충돌에도 같은 작업을 적용합니다.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>개 컴포지션</translation>
    </message>
    <message>
        <source>show</source>
        <translation>개 쇼</translation>
    </message>
    <message>
        <source>key</source>
        <translation>개 키</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>삭제됨: %1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>삭제되지 않음, 오류 %1: %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>파일 덮어쓰기</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos;이(가) 이미 있습니다.&lt;br&gt;바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>파일 시스템 검사 중</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>검사 중단</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>상태 보고서 - 파일을 쓸 수 없습니다 - 보고서가 저장되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>인제스트 작업</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>외부 스토리지</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>디스크 공간:</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>지금 인제스트 시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>이 작업의 인제스트를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>중단 및 삭제</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>이 작업은 중단할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>인제스트 날짜</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>유효 기간</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>렌즈 시프트</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>렌즈 초점</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>렌즈 줌</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>렌즈 이름</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>렌즈 설명</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>서버에서 렌즈 정보를 읽을 수 없습니다: %1. 표시된 이름과 설명은 마지막으로 읽은 내용입니다.</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>광출력 모드</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>광원 디밍</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>목표 풋램버트</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>프로젝터에서 광출력 모드를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>다시 읽기</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>서버에서 목록을 읽을 수 없습니다: %1. 표시된 행은 마지막으로 읽은 내용이며, 목록을 읽을 때까지 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CLogCalendar</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CLoginWidget</name>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>사용자 이름과 비밀번호 입력</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>연결 중:</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>연결됨: </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>서버 필드가 비어 있습니다</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>비밀번호 필드가 비어 있습니다</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>인증 중</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>인증됨</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>PEM 형식 아님</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16 (UTF-8 아님)</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>UTF-8 텍스트 아님</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일 아님</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>너무 큼</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>다른 사용자가 읽을 수 있음 (모드 0600 필요)</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>OpenSSL이 거부함</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>CA 파일 %1: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>암호 파일 %1: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>잠시 기다려 주십시오. 종료 중: 콘솔 파일 저장 중</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>잠시 기다려 주십시오. 종료 중: 스케줄 저장 중</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>잠시 기다려 주십시오. 로그아웃 중입니다</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>잠시 기다려 주십시오: 스케줄 변경 저장 중</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>서버와의 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>세션 시간 초과</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>사용자 역할이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - HDD 불일치</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>오류 없음</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>구성 안 됨</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>오류 발생</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>스토리지</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>상태 메시지가 없습니다</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>필터 기준</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>심각도</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 보수</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>운영</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>상태 보고서 내보내기</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>스토리지 상태</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>사용 용량</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>전체 크기</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>재구축 진행률</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>이머시브 사운드 렌더러 상태</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>적용한 필터에 해당하는 상태 메시지가 없습니다</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>로그 내보내기</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>빠른 검색</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>인제스트</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>검색 진행률:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>발행 날짜</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>필터 기준</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>컴포지션</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>유효</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>무효</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>플레이어에서 열기</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>소스 선택</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>모든 소스 검색</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>검색 중: %1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>목록 작성 중지됨</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>저장소 목록 작성이 중지됨</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>서버의 응답을 읽을 수 없습니다. 목록에는 중지되기 전에 찾은 항목만 있습니다.</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>서버가 요청을 거부했습니다</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>서버가 요청 %1을(를) 거부했습니다</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>서버 응답 없음</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>연결이 끊겼습니다. 요청이 실행되지 않았을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>다시 연결</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>다시 로그인</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>큐 오프셋</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>프레임</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>종류 변경</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>새 종류 선택</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>쇼 저장</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>&quot;%1&quot;은(는) 저장되지 않습니다: 쇼 문서가 콘솔이 다시 열 수 있는 %2 MiB보다 커집니다. 저장하려면 클립이나 큐를 제거하십시오.</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>새 이름 저장</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>플레이어에서 열기</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>자동화 숨기기</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>자동화 표시</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>쇼 저장</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>쇼에 저장하지 않은 변경 사항이 있습니다.
저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>저장하지 않은 쇼</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>쇼에 저장하지 않은 변경 사항이 있습니다.
서버에 연결할 수 없어 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>다음 로그인까지 보관</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>쇼에 저장하지 않은 변경 사항이 있습니다.
다시 로그인한 후에만 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>&quot;%1&quot;을(를) 다음 로그인까지 보관할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>지난 세션에서 보관한 &quot;%1&quot;을(를) 쇼 편집기에서 다시 열었습니다. 유지하려면 저장하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>이전 세션에서 보관한 &quot;%1&quot;은(는) 열리지 않습니다. 쇼 편집기에 다른 쇼가 있습니다. 그 자리에 다른 쇼가 보관되지 않는 한 다음 로그인을 위해 파일 %2에 남습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>%2 님이 %3에 보관한 &quot;%1&quot;을(를) 쇼 편집기에서 다시 열었습니다. 유지하려면 저장하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>&quot;%1&quot;은(는) 서버에서 삭제되었습니다. 저장하여 다시 만들었습니다.</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>이전 세션에서 보관한 쇼를 열 수 없습니다. 파일 %1은(는) 그대로 둡니다: %2.</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>쇼 이름 </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>쇼 제목</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>같은 이름의 쇼가 이미 있습니다.</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>길이 변경</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>종류 변경</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>오프셋 변경</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Remove clip</source>
        <translation>클립 제거</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>이 클립을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>입력 클립 제거</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>이 입력 클립을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>큐 제거</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>이 큐를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>블랙 클립 길이</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>플레이스홀더 길이</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>큐 오프셋 변경</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>큐 오프셋</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> 제목 없음*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>여기서 시작</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>자동화 숨기기</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>자동화 표시</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>플레이어가 스케줄러 모드입니다.</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>플레이어가 슬레이브 모드입니다.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CPlayerWidget</name>
    <message>
        <source>Recover</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>미디어 플레이어 입력이 선택되지 않았습니다</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>선택한 콘텐츠가 인제스트되지 않았습니다</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>쇼 재생 중 플레이어가 중단되었습니다. &quot;복구&quot; 버튼을 누르면 마지막 위치에서 쇼를 다시 불러옵니다.</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>예정된 쇼 없음</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>다음 쇼</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>위치 설정</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>최대 재생 횟수에 도달했습니다</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>재생은 다음 위치부터만 시작할 수 있습니다: </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>선택한 쇼를 읽을 수 없습니다: %1. 다시 요청합니다.</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>영사</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>자동화</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>테스트 패턴</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>렌즈</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>광출력</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>프로젝터</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>프로젝터를 절전 모드로 전환하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>서버에서 이 항목의 목록을 읽을 수 없습니다: %1. 이 속성은 마지막으로 읽은 내용이며 서버의 현재 내용과 다를 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>유효 기간</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>재생 가능</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>재생 불가 - 에셋 없음</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>재생 불가 - 키 없음</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>재생 불가 - 키가 로컬 인증서와 일치하지 않음</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>재생 불가 - 손상됨, 재생 문제가 발생할 수 있음</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>재생 불가</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>정상 아님 - 향후 유효</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>정상 아님 - 키 없음</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>정상 - 곧 만료</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>재생 가능 - 손상됨, 재생 문제가 발생할 수 있음</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>정상 아님 - 만료됨</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>정상 아님 - 에셋 없음</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>정상 아님 - 키가 로컬 인증서와 일치하지 않음</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>정상 아님 - 손상됨</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>생성 날짜</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>쇼 상태</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>이머시브 사운드 상태</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>이머시브 사운드</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>쇼 시작 시간</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>쇼 종료 시간</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>콘텐츠 버전</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>클립 상태</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>인제스트 날짜</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>오디오 언어</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>자막 언어</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>캡션 언어</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>인코딩</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>사운드 형식</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>화면 비율</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>발행자</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>발행 날짜</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>생성 소프트웨어</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>전체 크기</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>최대 재생 횟수 </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>남은 재생 횟수 </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>CPL ID</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>네임스페이스</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>키 상태</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>외부 스토리지 URL</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>인제스트 작업 상태</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>남은 인제스트 크기</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>서버에서 응답을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>서버가 오류 %1(으)로 거부했습니다</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>서버가 오류 %1(으)로 거부했습니다(%2)</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>새 제목 입력</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>서버 사본 사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>서버에서 스케줄이 변경됨</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>%1의 스케줄이 여기에서 읽은 후 서버에서 변경되었습니다.</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>여기에서 변경한 내용으로 덮어쓰시겠습니까, 서버의 사본을 사용하시겠습니까(여기에서 변경한 내용은 사라집니다), 아니면 취소하시겠습니까(변경 내용은 저장되지 않은 채 여기에 남습니다)?</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>저장하지 않고 나가기</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>서버가 다음 날짜의 스케줄 변경을 확인하지 않았습니다:</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>'머무르기'를 선택하면 변경 사항이 유지되고 콘솔이 다시 저장합니다.</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>저장하지 않은 스케줄</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>머무르기</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>서버가 거부함 (%1)</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>서버의 응답이 아직 없습니다</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>여기에서 읽은 후 서버에서 변경됨</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>일 보기</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>일 이동</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>일 복사</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>일 지우기</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>사용 가능한 응답 없음</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>서버에서 읽지 못함 (%1): %2. 이 날짜들은 읽을 때까지 아무것도 표시되지 않으며 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>주 보기</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>일 이동</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>일 복사</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>일 지우기</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Overwrite the day?</source>
        <translation>이 날을 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>쇼 제거</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>이 쇼를 스케줄에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>과거 시간에는 스케줄할 수 없습니다 </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>서버에서 %1을(를) 읽을 수 없습니다. 읽을 때까지 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>스케줄러 - 로그아웃 시 저장이 확인되지 않음 - %1의 변경 사항이 손실될 수 있음</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>설정 - 설정 파일을 쓸 수 없습니다 - 언어가 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>설정 - 설정 파일을 쓸 수 없습니다 - 인제스트 설정이 저장되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>새 애플리케이션 언어 선택</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>인제스트 설정</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>최대 폴더 깊이</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>MXF 파일 분석</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>ASSETMAP 하위 폴더 분석</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>설정 파일을 모두 읽을 수 없습니다: 표시된 값이 저장된 값이 아닐 수 있습니다</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>쇼</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>컴포지션</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>특수</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>큐</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>대체</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>서버 사본 사용</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>새 이름 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>서버에서 쇼가 변경됨</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>쇼 &quot;%1&quot;이(가) 여기에서 연 후 서버에서 변경되었습니다.&lt;br&gt;덮어쓰시겠습니까, 서버의 사본을 사용하시겠습니까(여기에서 변경한 내용은 사라집니다), 아니면 여기에서 변경한 내용을 다른 이름으로 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>쇼 길이</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>&quot;%1&quot;을(를) 열 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>쇼 시간</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>스케줄</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>과거 시간에는 스케줄할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>인제스트 날짜</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>유효 기간</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>사운드</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>플레이어에서 열기</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>스케줄에 추가</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>쇼 내보내기</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>쇼가 없습니다</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>필터와 일치하는 쇼가 없습니다</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>예약 모드에서는 쇼를 플레이어에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>슬레이브 모드에서는 쇼를 플레이어에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>현재 상태에서는 쇼를 플레이어에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>쇼 내보내기 - 파일을 쓰지 못했습니다 - 쇼를 내보내지 못했습니다</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>정렬 기준</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>필터 기준</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>재생 가능</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>재생 불가</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>향후 유효</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>이머시브</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>비이머시브</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>플레이어에서 열기</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>현재 플레이어 상태에서는 컴포지션/쇼를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>컴포지션/쇼가 손상되었습니다. 손상된 프레임은&lt;br&gt;프레임 반복, 아티팩트 등 재생 문제를 일으킬 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>재생 목록에 추가</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>새 입체 출력 모드 입력</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>서버에서 외부 저장소를 읽을 수 없습니다: %1. 제공된 소스는 마지막으로 읽은 내용입니다.</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>서버에서 %1의 목록을 읽을 수 없습니다: %2. 표시된 행은 이전에 찾은 것이며, 다시 나열될 때까지 인제스트용으로 선택할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>서버에서 저장소 상태를 읽을 수 없습니다: %1. 표시된 값은 마지막으로 읽은 내용입니다.</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>하위 페이지</translation>
    </message>
</context>
<context>
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>추가 테스트 패턴</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>현재 테스트 패턴</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>테스트 패턴</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>콘텐츠</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>인제스트</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>쇼 편집기</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>업데이트 중... 시스템을 끄지 마십시오</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>미디어 서버 재부팅</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>이 작업은 미디어 서버를 재시작하고 실행 중인 모든 프로세스를 종료합니다</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
재생 중 : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
인제스트 중 : </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>True</source>
        <translation>예</translation>
    </message>
    <message>
        <source>False</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>키 없음</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>무효</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>손상됨</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>에셋 없음</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>알 수 없는 상태</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>암호화 안 됨</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>비워짐</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>복구 대기 중</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>복구 중...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>선택 중...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>정지됨</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>위치 이동 중...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>재생 준비 중...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>정지 준비 중...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>일시 정지 준비 중...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>재개 준비 중...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>비우기 준비 중...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>복구 대기 중...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>인제스트 대기 중</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>진행 중...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>인제스트 완료</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>차단됨</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>콘텐츠가&lt;br&gt;이미 있습니다.</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>잘못된 콘텐츠입니다. 인제스트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>스케줄러가 비활성화됨</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>성능 저하</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>재구축 중</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>오류 없음</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - 예기치 않은 오류</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - 잘못된 명령 인수 - 명령 거부됨</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - 내부 통신 오류</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - 지원되지 않는 명령 - 명령 거부됨</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - 시스템 사용 중 - 명령 거부됨</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - 작업 시간 초과 - 명령 중단됨</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - 잘못된 사용자 로그인 - 로그인 거부됨</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - 사용자 권한 부족 - 명령 거부됨</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - 로그인한 사용자 없음 - 명령 거부됨</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - 사용자가 이미 로그인함</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - 세션 만료됨 - 로그인 필요</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - 서비스가 시작되지 않음</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - 라이선스 만료됨</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - 시스템 재시작 필요</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>설정 - 잘못된 설정 형식 - 설정 거부됨</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>설정 - 알 수 없는 설정 섹션 - 설정 거부됨</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>설정 - 잘못된 설정 값 - 설정 거부됨</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>설정 - 설정이 읽기 전용임 - 설정 거부됨</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>설정 - 설정 쓰기 실패 - 설정이 저장되지 않음</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>설정 - 설정 테스트 실패 - 설정이 적용되지 않음</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>설정 - 설정 테스트가 이미 실행 중 - 테스트 거부됨</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>설정 - 잘못된 설정 정의 - 정의 거부됨</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>설정 - 공장 설정 복원 실패 - 설정 변경 없음</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>설정 - 네트워크 구성 실패 - 설정이 적용되지 않음</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>설정 - 시간대 구성 실패 - 설정이 적용되지 않음</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>설정 - 인증서를 찾을 수 없음 - 인증서를 내보낼 수 없음</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>설정 - 로그 내보내기 실패 - 로그를 사용할 수 없음</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>설정 - 설정 파일을 찾을 수 없음 - 불러올 수 없음</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>프로젝터 - 통신이 초기화되지 않음 - 프로젝터 제어 비활성화됨</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>프로젝터 - 명령 실패</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>자동화 - 엔진을 사용할 수 없음 - 큐 처리 거부됨</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>자동화 - 큐를 찾을 수 없음 - 큐 처리 거부됨</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>자동화 - 잘못된 큐 형식 - 큐 거부됨</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>자동화 - 장치가 연결되지 않음 - 큐가 실행되지 않음</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>자동화 - 매크로를 찾을 수 없음 - 매크로가 실행되지 않음</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>자동화 - 큐 실행 실패 - 큐가 실행되지 않음</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>자동화 - 큐 목록이 가득 참 - 큐 거부됨</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>스토리지 - RAID가 손상됨 - 스토리지를 사용할 수 없음</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>스토리지 - HDD 크기 불일치 - HDD 전체 용량이 사용되지 않음</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>스토리지 - HDD 크기 불일치</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>스토리지 - HDD 없음</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>스토리지 - HDD 고장</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>스토리지 - RAID 재구축 중</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>스토리지 - RAID가 구성되지 않음</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>스토리지 - 스토리지가 거의 가득 참</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>스토리지 - 스토리지가 가득 참 - 콘텐츠를 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>스토리지 - RAID 성능 저하됨</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>스토리지 - 파일 시스템 검사 필요</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>검사 - 요청한 콘텐츠를 찾을 수 없음</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>검사 - 콘텐츠 검사가 이미 실행 중 - 검사 거부됨</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>검사 - 콘텐츠 손상됨 - 콘텐츠를 재생할 수 없음</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>검사 - 해시 불일치 - 콘텐츠 검사 실패</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>검사 - 에셋 없음 - 콘텐츠 검사 실패</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>쇼 저장 - 잘못된 형식 - 쇼 저장 거부됨</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>쇼 저장 - 콘텐츠를 찾을 수 없음 - 쇼 저장 거부됨</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>쇼 저장 - 쇼가 이미 존재함 - 쇼 저장 거부됨</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>삭제 - 콘텐츠를 찾을 수 없음 - 콘텐츠를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>삭제 - 콘텐츠 사용 중 - 콘텐츠를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>삭제 - 쇼에서 사용 중인 콘텐츠 - 콘텐츠를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>삭제 - 플레이어에서 선택된 콘텐츠 - 콘텐츠를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>삭제 - 콘텐츠 인제스트 중 - 콘텐츠를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>삭제 - 콘텐츠가 예약됨 - 콘텐츠를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>삭제 - KDM을 찾을 수 없음 - KDM을 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>삭제 - 쇼를 찾을 수 없음 - 쇼를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>삭제 - 스토리지에 쓸 수 없음 - 콘텐츠를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>인제스트 - 사용할 수 없음 - 스캔 또는 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>인제스트 스캔 - 소스를 찾을 수 없음 - 소스를 스캔할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>인제스트 스캔 - 소스에 접근할 수 없음 - 소스를 스캔할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>인제스트 스캔 - 스캔이 이미 실행 중 - 스캔 거부됨</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>인제스트 스캔 - 소스 스캔이 시작되지 않음 - 스캔 보고서를 사용할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>인제스트 스캔 - 스캔 실패 - 스캔 보고서를 사용할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>인제스트 스캔 - 스캔 중단됨 - 스캔 보고서 불완전</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>인제스트 스캔 - 잘못된 소스 경로 - 소스를 스캔할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>인제스트 스캔 - 지원되지 않는 파일 시스템 - 소스를 스캔할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>인제스트 스캔 - 구문 분석 실패 - 콘텐츠가 목록에 없음</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>인제스트 스캔 - 잘못된 구문 분석 옵션 - 스캔 거부됨</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>인제스트 작업 - 요청한 항목을 찾을 수 없음 - 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>인제스트 작업 - 콘텐츠가 이미 인제스트됨 - 인제스트 거부됨</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>인제스트 작업 - 스토리지 공간 부족 - 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>인제스트 작업 - 복사 실패 - 인제스트 중단됨</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>인제스트 작업 - 해시 검사 실패 - 인제스트 중단됨</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>인제스트 작업 - 작업을 찾을 수 없음 - 작업을 변경할 수 없음</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>인제스트 작업 - 작업이 이미 실행 중 - 작업을 제거할 수 없음</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>인제스트 - 인제스트 비활성화됨 - 스캔 또는 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>인제스트 - 스토리지가 마운트되지 않음 - 스캔 또는 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>인제스트 - 인제스트 작업이 너무 많음 - 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>인제스트 스캔 - 스캔 중 소스가 제거됨 - 스캔 보고서 불완전</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>인제스트 작업 - 소스 연결 끊김 - 인제스트 중단됨</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>인제스트 작업 - 잘못된 KDM - KDM을 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>인제스트 작업 - 잘못된 쇼 - 쇼를 인제스트할 수 없음</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>스케줄러 - 잘못된 스케줄 형식 - 스케줄 업데이트 거부됨</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>스케줄러 - 쇼를 찾을 수 없음 - 스케줄 업데이트 거부됨</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>스케줄러 - 스케줄 겹침 - 스케줄 업데이트 거부됨</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>스케줄러 - 과거 스케줄 - 스케줄 업데이트 거부됨</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>스케줄러 - 스케줄을 사용할 수 없음 - 스케줄을 읽을 수 없음</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>스케줄러 - 예약된 쇼 실패 - 쇼가 시작되지 않음</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>스케줄러 - 스케줄 비활성화됨 - 예약된 쇼가 시작되지 않음</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>스케줄러 - 예약된 쇼에 유효한 KDM 없음 - 쇼가 시작되지 않음</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>스케줄러 - 다른 사용자가 스케줄을 수정함</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>보안 - 시계 조정이 허용 범위를 벗어남 - 조정 거부됨</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>보안 - 보안 시계를 사용할 수 없음 - 조정 거부됨</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>보안 - 보안 관리자를 사용할 수 없음 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>보안 - 변조 감지됨 - 재생 비활성화됨</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine을 찾을 수 없거나 버전이 너무 낮음</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>설정 - 잘못된 클립 제목 - 클립을 저장할 수 없음</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>설정 - 잘못된 클립 속성 - 클립을 저장할 수 없음</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>설정 - 클립을 찾을 수 없음 - 클립을 삭제할 수 없음</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>플레이어 - 소스 읽기 오류 - 재생이 실패할 수 있음</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>플레이어 - 재생 중단됨</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>플레이어 - 잘못된 플레이어 상태 - 명령 거부됨</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>플레이어 - 명령 거부됨</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>플레이어 - 선택 실패 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>플레이어 - 콘텐츠를 찾을 수 없음 - 선택할 수 없음</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>플레이어 - 쇼를 찾을 수 없음 - 선택할 수 없음</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>플레이어 - 잘못된 쇼 형식 - 선택할 수 없음</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>플레이어 - 빈 쇼 - 선택할 수 없음</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>플레이어 - 재생할 수 없는 콘텐츠 - 선택할 수 없음</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>플레이어 - 콘텐츠 불완전 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>플레이어 - 콘텐츠 손상됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>플레이어 - 지원되지 않는 콘텐츠 형식 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>플레이어 - 지원되지 않는 프레임 속도 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>플레이어 - 지원되지 않는 해상도 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>플레이어 - 지원되지 않는 오디오 형식 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>플레이어 - 자막 오류 - 자막이 표시되지 않음</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>플레이어 - 잘못된 위치 - 위치 거부됨</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>플레이어 - 위치 지정 실패 - 위치 변경 없음</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>플레이어 - 다음 클립 없음 - 명령 거부됨</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>플레이어 - 이전 클립 없음 - 명령 거부됨</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>플레이어 - 잘못된 플레이어 모드 - 모드가 변경되지 않음</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>플레이어 - 플레이어 사용 중 - 명령 거부됨</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>플레이어 - 복구 불가 - 쇼가 지워짐</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>플레이어 - 복구 실패 - 쇼가 지워짐</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>플레이어 - 프로젝터 준비 안 됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>플레이어 - 프로젝터 통신 오류 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>플레이어 - 미디어 블록 준비 안 됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>플레이어 - 미디어 블록 통신 오류 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>플레이어 - 오디오 장치 준비 안 됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>플레이어 - 3D 시스템 준비 안 됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>플레이어 - KDM을 찾을 수 없음 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>플레이어 - 유효한 KDM을 찾을 수 없음 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>플레이어 - KDM 만료됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>플레이어 - KDM이 아직 유효하지 않음 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>플레이어 - 이 장치용 KDM이 아님 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>플레이어 - KDM 서명이 잘못됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>플레이어 - KDM 복호화 실패 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>플레이어 - 콘텐츠 키 없음 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>플레이어 - 인증서 체인이 잘못됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>플레이어 - 장치 인증서 만료됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>플레이어 - 신뢰 장치 목록 불일치 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>플레이어 - 포렌식 마킹 오류 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>플레이어 - 보안 시계 오류 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>플레이어 - 복호화 오류 - 재생 중지됨</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>플레이어 - 디코더 오류 - 재생 중지됨</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>플레이어 - 프레임 누락 감지됨 - 재생 품질 저하</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>플레이어 - 오디오 동기화 손실 - 재생 품질 저하</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>플레이어 - 운영자가 재생을 중지함</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>플레이어 - 자동화 큐 실패 - 쇼 계속 진행</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>플레이어 - 예약된 시작을 놓침 - 쇼가 시작되지 않음</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>플레이어 - 키 저장 실패 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>플레이어 - 키 저장소가 가득 참 - 키를 불러올 수 없음</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>플레이어 - 키 형식이 잘못됨 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>플레이어 - 키가 이미 로드됨 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>플레이어 - 키 만료됨 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>플레이어 - 이 장치용 키가 아님 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>플레이어 - 키 로드 실패 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>플레이어 - 콘텐츠에 유효하지 않은 키 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>플레이어 - 키 유효 기간이 너무 짧음 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>플레이어 - 키가 폐기됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>플레이어 - 키 검증 실패 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>플레이어 - 키가 표준(SMPTE 430-1)을 준수하지 않음 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>플레이어 - 키 서명이 잘못됨 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>플레이어 - 키 인증서가 잘못됨 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>플레이어 - 키 복호화 실패 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>플레이어 - 키와 콘텐츠 불일치 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>플레이어 - 키 수신자 불일치 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>플레이어 - 키 유효 기간이 잘못됨 - 키 거부됨</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>플레이어 - 키 제거 실패 - 키가 제거되지 않음</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>플레이어 - 라이브 입력이 감지되지 않음 - 라이브 IP를 사용할 수 없음</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>플레이어 - Mezzanine 통신 오류 - 라이브 IP를 사용할 수 없음</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>플레이어 - 지원되지 않는 라이브 스트림 형식 - 라이브 IP를 사용할 수 없음</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>플레이어 - 라이브 스트림 중단됨 - 라이브 IP를 사용할 수 없음</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>플레이어 - IMB 준비 안 됨 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>플레이어 - IMB 통신 오류 - 재생할 수 없음</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>플레이어 - IMB 오류 - 포맷 구성 실패</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>설정 - 클립 제목이 이미 존재함 - 클립을 저장할 수 없음</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>at</source>
        <translation>일시:</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>일 지우기</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>일 복사 원본:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>from</source>
        <translation>원본:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>일 이동 원본:</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>사용 가능한 키가 없습니다</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>적용된 필터에 해당하는 키가 없습니다</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>대기 중인 인제스트 작업이 없습니다</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>인제스트할 항목이 없습니다</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>이머시브</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>비이머시브</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>적용한 필터에 해당하는 콘텐츠가 없습니다</translation>
    </message>
</context>
</TS>
