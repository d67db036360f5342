<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_GB">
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
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>하위 페이지</translation>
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
</context>
</TS>
