[
  {
    "openserver": 1,
    "ko": [
      "${host},${game_port},${host},${chat_port},1,http://${host}:${http_port}/,http://${host}:${http_port}/stats/,0,,,Loopback 1",
      "${host},${game_port},${host},${chat_port},2,http://${host}:${http_port}/,http://${host}:${http_port}/stats/,0,,,Loopback 2"
    ]
  }
]
